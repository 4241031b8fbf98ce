/*
 * Models a price list as nested plain values: a ProductInfoArray holds products, a product holds
 * its subscription and one-time offers, and an offer holds its phases or terms. Each struct ties
 * its JSON keys to member pointers in JsonFields, so a new member needs an entry there as well.
 * The structs check nothing and convert nothing. Parts are defined before the types that hold
 * them, since std::optional needs a complete type.
 */
#pragma once
// Store products and their offers as the channel reports them. Field names are the JSON keys of
// the Java side's messages. Micro amounts and millisecond times stay texts, as the store sends them.

#include "platform/VoJsonCodec.h"

#include <optional>
#include <vector>

namespace Vorlix {

struct PricingPhase {
    NullableText price;
    NullableText priceCurrencyCode;
    // Millionths of a currency unit, as text: "4990000" stands for 4.99. Parse it into 64 bits,
    // since a price of 2500 is 2500000000 and passes the int32_t limit of 2147483647.
    NullableText priceMicros;
    NullableText billingPeriod;
    // Zero is the default here and in recurrenceMode, so an unset value and a sent 0 look the
    // same.
    int32_t billingCycleCount = 0;
    int32_t recurrenceMode = 0;

    static constexpr auto JsonFields() {
        using T = PricingPhase;
        // The string is the key in the message and the pointer is the member it belongs to.
        // Renaming a member leaves the key alone, while changing the string breaks the match with
        // the Java side.
        return std::tuple{JsonField("price", &T::price), JsonField("priceCurrencyCode", &T::priceCurrencyCode),
                          JsonField("priceMicros", &T::priceMicros), JsonField("billingPeriod", &T::billingPeriod),
                          JsonField("billingCycleCount", &T::billingCycleCount), JsonField("recurrenceMode", &T::recurrenceMode)};
    }
};

struct ProductInstallmentPlanDetails {
    int32_t commitmentPaymentsCount = 0;
    int32_t subsequentCommitmentPaymentsCount = 0;

    static constexpr auto JsonFields() {
        using T = ProductInstallmentPlanDetails;
        return std::tuple{JsonField("commitmentPaymentsCount", &T::commitmentPaymentsCount),
                          JsonField("subsequentCommitmentPaymentsCount", &T::subsequentCommitmentPaymentsCount)};
    }
};

struct SubsProductOfferDetails {
    NullableText offerId;
    std::vector<std::string> offerTags;
    NullableText offerToken;
    NullableText basePlanId;
    std::vector<PricingPhase> pricingPhaseList;
    // Empty when the offer has no plan; a plain struct member would look like a plan with 0
    // payments.
    std::optional<ProductInstallmentPlanDetails> installmentPlanDetails;

    static constexpr auto JsonFields() {
        using T = SubsProductOfferDetails;
        return std::tuple{JsonField("offerId", &T::offerId), JsonField("offerTags", &T::offerTags),
                          JsonField("offerToken", &T::offerToken), JsonField("basePlanId", &T::basePlanId),
                          JsonField("pricingPhaseList", &T::pricingPhaseList),
                          JsonField("installmentPlanDetails", &T::installmentPlanDetails)};
    }
};

struct ProductRentalDetails {
    NullableText rentalPeriod;
    NullableText rentalExpirationPeriod;

    static constexpr auto JsonFields() {
        using T = ProductRentalDetails;
        return std::tuple{JsonField("rentalPeriod", &T::rentalPeriod), JsonField("rentalExpirationPeriod", &T::rentalExpirationPeriod)};
    }
};

struct ProductDiscountAmount {
    NullableText price;
    NullableText priceCurrencyCode;
    NullableText priceMicros;

    static constexpr auto JsonFields() {
        using T = ProductDiscountAmount;
        return std::tuple{JsonField("price", &T::price), JsonField("priceCurrencyCode", &T::priceCurrencyCode),
                          JsonField("priceMicros", &T::priceMicros)};
    }
};

struct ProductDiscountDisplayInfo {
    int32_t percentageDiscount = 0;
    // Independent of percentageDiscount: 20 percent with no amount, or an amount with 0 percent,
    // can both be held, so test each before showing it.
    std::optional<ProductDiscountAmount> discountAmount;

    static constexpr auto JsonFields() {
        using T = ProductDiscountDisplayInfo;
        return std::tuple{JsonField("percentageDiscount", &T::percentageDiscount), JsonField("discountAmount", &T::discountAmount)};
    }
};

struct ProductLimitedQuantityInfo {
    int32_t maximumQuantity = 0;
    int32_t remainingQuantity = 0;

    static constexpr auto JsonFields() {
        using T = ProductLimitedQuantityInfo;
        return std::tuple{JsonField("maximumQuantity", &T::maximumQuantity), JsonField("remainingQuantity", &T::remainingQuantity)};
    }
};

struct ProductPreorderDetails {
    // A present-day Unix time in milliseconds, such as 1700000000000, needs 64 bits once parsed.
    NullableText releaseTimeMillis;
    NullableText presaleEndTimeMillis;

    static constexpr auto JsonFields() {
        using T = ProductPreorderDetails;
        return std::tuple{JsonField("releaseTimeMillis", &T::releaseTimeMillis), JsonField("presaleEndTimeMillis", &T::presaleEndTimeMillis)};
    }
};

struct ProductValidTimeWindow {
    NullableText startTimeMillis;
    NullableText endTimeMillis;

    static constexpr auto JsonFields() {
        using T = ProductValidTimeWindow;
        return std::tuple{JsonField("startTimeMillis", &T::startTimeMillis), JsonField("endTimeMillis", &T::endTimeMillis)};
    }
};

struct OneTimeProductOfferDetails {
    NullableText price;
    NullableText priceCurrencyCode;
    NullableText offerToken;
    NullableText priceMicros;
    // Held beside priceMicros, and neither is derived from the other. With priceMicros "3000000"
    // and "4000000" here the cut is 1000000, or 25 percent, but nothing compares that with
    // discountDisplayInfo.
    NullableText fullPriceMicros;
    NullableText offerId;
    std::vector<std::string> offerTags;
    NullableText purchaseOptionId;
    // This and the four members below are optional one by one, so an offer may carry none or
    // several of them and a reader has to test each.
    std::optional<ProductRentalDetails> rentalDetails;
    std::optional<ProductDiscountDisplayInfo> discountDisplayInfo;
    // Test for presence before reading remainingQuantity: an empty optional carries no limit at
    // all, whereas a present record with 0 says that none are left.
    std::optional<ProductLimitedQuantityInfo> limitedQuantityInfo;
    std::optional<ProductPreorderDetails> preorderDetails;
    std::optional<ProductValidTimeWindow> validTimeWindow;

    static constexpr auto JsonFields() {
        using T = OneTimeProductOfferDetails;
        return std::tuple{JsonField("price", &T::price), JsonField("priceCurrencyCode", &T::priceCurrencyCode),
                          JsonField("offerToken", &T::offerToken), JsonField("priceMicros", &T::priceMicros),
                          JsonField("fullPriceMicros", &T::fullPriceMicros), JsonField("offerId", &T::offerId),
                          JsonField("offerTags", &T::offerTags), JsonField("purchaseOptionId", &T::purchaseOptionId),
                          JsonField("rentalDetails", &T::rentalDetails), JsonField("discountDisplayInfo", &T::discountDisplayInfo),
                          JsonField("limitedQuantityInfo", &T::limitedQuantityInfo), JsonField("preorderDetails", &T::preorderDetails),
                          JsonField("validTimeWindow", &T::validTimeWindow)};
    }
};

struct ProductInfo {
    NullableText id;
    NullableText name;
    NullableText desc;
    int32_t type = 0;  // product kind as the channel reports it
    // This list and oneTimeOfferDetails both start empty and may stay so; check the size before
    // taking the first offer.
    std::vector<SubsProductOfferDetails> subsOfferDetails;
    std::vector<OneTimeProductOfferDetails> oneTimeOfferDetails;
    // A value of its own beside the prices inside the offers; setting one does not change the
    // other.
    NullableText price;  // formatted for the player
    NullableText originalPrice;
    std::vector<std::string> offerTags;
    NullableText priceCurrencyCode;

    static constexpr auto JsonFields() {
        using T = ProductInfo;
        return std::tuple{JsonField("id", &T::id), JsonField("name", &T::name), JsonField("desc", &T::desc),
                          JsonField("type", &T::type), JsonField("subsOfferDetails", &T::subsOfferDetails),
                          JsonField("oneTimeOfferDetails", &T::oneTimeOfferDetails), JsonField("price", &T::price),
                          JsonField("originalPrice", &T::originalPrice), JsonField("offerTags", &T::offerTags),
                          JsonField("priceCurrencyCode", &T::priceCurrencyCode)};
    }
};

// The message is an object with the array under one key, and that key has a capital P, unlike the
// others in these records. M_Sdk keeps the products as an optional vector instead, where an empty
// optional and an empty list are different states.
struct ProductInfoArray {
    std::vector<ProductInfo> Products;

    static constexpr auto JsonFields() { return std::tuple{JsonField("Products", &ProductInfoArray::Products)}; }
};

}  // namespace Vorlix
