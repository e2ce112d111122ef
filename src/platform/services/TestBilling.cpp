/*
 * Lets the player decide a test purchase on a sheet, and answers each request once it is settled.
 * Requests that can't open a sheet are answered later, not within the call.
 */
#include "platform/services/TestBilling.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/Stage.h"

#include <utility>

namespace platform {

using namespace engine;

void TestBilling::Purchase(const Product& product, std::function<void(Outcome)> answer) {
    if (!available_ || sheet_) {
        stage::Later([answer, outcome = available_ ? Outcome::Cancelled : Outcome::Unavailable] { answer(outcome); });
        return;
    }

    sheet_ = stage::Open("TestPurchase");
    sheet_.Require<Text>("Content/Product/Title")->SetText(product.title);
    sheet_.Require<Text>("Content/Product/Price")->SetText(product.price);
    // Makes the click handler for one outcome. It empties sheet_ before answering, so the answer
    // may itself begin another purchase.
    const auto endWith = [this, answer](Outcome outcome) {
        return [this, answer, outcome] {
            std::exchange(sheet_, {}).Destroy();
            answer(outcome);
        };
    };
    OnClick(sheet_, "Content/BuyBtn", endWith(Outcome::Bought));
    OnClick(sheet_, "Content/CloseBtn", endWith(Outcome::Cancelled));
}

} // namespace platform
