#pragma once
// Remote configuration answers as the server sends them: every key the game reads, numbers and
// texts mixed. Shared by the tests, the benchmark and the fuzz corpus.

namespace remotesamples {

inline constexpr const char* kFullAnswer = R"({
  "version": "1",
  "motos": "[{\"motoid\":3,\"price\":12000,\"upprice\":800,\"speed\":1.1,\"accele\":1.05,\"control\":-1,\"uptimes\":8},{\"motoid\":7,\"price\":-1,\"upprice\":-1,\"speed\":-1,\"accele\":-1,\"control\":-1,\"uptimes\":-1}]",
  "modifi": 300,
  "rc_policecar": "1",
  "rc_ad": "0.25",
  "rc_load_t": 1.5,
  "rc_speed": "2",
  "rc_is_rate": "1",
  "rc_is_ratelevel": "4",
  "rc_is_rewardswitch": 1,
  "rc_policenew2": "1",
  "rc_is_purchase": "2|30000|20",
  "rc_crash": "1|6|3",
  "rc_normal": "1|3",
  "rc_is_level": "0|1.2|60|2.5|1.5,1|1.4|65|2.4|1.4,2|1.5|70|2.3|1.3,12|3.5|120|2|1,30|6|200|1.5|0.8",
  "rc_is_curved": "1|12|16|10|14",
  "rc_policespeed": "0.85|1.15|5",
  "rc_mode_unlock": "1|6|3|10"
})";

}  // namespace remotesamples
