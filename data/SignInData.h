#pragma once
// Daily sign-in state inside the "COMMON" section.

#include "data/SaveJsonCodec.h"

#include <cstdint>

struct SignInData {
    // Index of the last claimed day; -1 before the first claim.
    int ClickSigninNum = -1;
    // Unix seconds of the local midnight of the last claim.
    int64_t SignTimeStamp = 0;
    int SignNumPref = 0;

    static constexpr auto JsonFields() {
        return std::tuple{SaveJson::Field("ClickSigninNum", &SignInData::ClickSigninNum),
                          SaveJson::Field("SignTimeStamp", &SignInData::SignTimeStamp),
                          SaveJson::Field("SignNumPref", &SignInData::SignNumPref)};
    }
};
