#pragma once
// One motorbike override of the remote configuration ("motos"): -1 means "no override".

#include <nlohmann/json.hpp>

struct RemoteBikeConfig {
    int motoid = 0;
    int price = -1;
    int upprice = -1;
    float speed = -1;
    float accele = -1;
    float control = -1;
    int uptimes = -1;
};

void to_json(nlohmann::ordered_json& j, const RemoteBikeConfig& c);
