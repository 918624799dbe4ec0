/*
 * A window listens to its data context and closes, or runs an action set in place of closing, when
 * the context requests it. The tests raise the request by hand and check both the outcome and the
 * number of subscriptions left on the requester. The second check matters because an ignored
 * request and a removed subscription look alike from outside.
 */
#include "dialogs/DialogServices/CloseOnRequest.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "contracts/DataContext.h"
#include "contracts/ICloseRequester.h"

using Vantel::Controls::Contracts::DataContext;
using Vantel::DialogServices::CloseOnRequest;

namespace {

// Derives from QObject so that it can be set as a data context, and passes subscriptions on to an
// event source whose handler count the tests can read.
class Requester final : public QObject, public Vantel::DialogServices::ICloseRequester {
public:
    Vantel::Library::SubscriptionId SubscribeCloseRequested(CloseRequestedHandler handler) override {
        return closeRequested_.Subscribe(std::move(handler));
    }
    void UnsubscribeCloseRequested(Vantel::Library::SubscriptionId id) override { closeRequested_.Unsubscribe(id); }
    void RequestClose() { closeRequested_.Raise(); }
    std::size_t Listeners() const { return closeRequested_.HandlerCount(); }

private:
    Vantel::Library::EventSource<> closeRequested_;
};

class CloseOnRequestTest : public testing::Test {
protected:
    // The window is shown so that a close request has a visible result.
    void SetUp() override {
        DataContext::Set(&window_, first_);
        window_.show();
    }

    // Setting an action is enough to start listening; the tests that call this do not enable the
    // behaviour separately.
    void Count() {
        CloseOnRequest::SetAction(&window_, [this] { ++closes_; });
    }

    QWidget window_;
    std::shared_ptr<Requester> first_ = std::make_shared<Requester>();
    int closes_ = 0;
};

}  // namespace

TEST_F(CloseOnRequestTest, RequestClosesTheWindowWithoutAnAction) {
    CloseOnRequest::SetIsEnabled(&window_, true);
    first_->RequestClose();
    EXPECT_FALSE(window_.isVisible());
}

TEST_F(CloseOnRequestTest, ClosedWindowNoLongerListens) {
    Count();
    window_.close();
    first_->RequestClose();
    EXPECT_EQ(closes_, 0);
    // Zero listeners shows that closing unsubscribed the window and did not merely mute it.
    EXPECT_EQ(first_->Listeners(), 0u);
}

TEST_F(CloseOnRequestTest, WindowFollowsItsCurrentDataContext) {
    Count();
    auto second = std::make_shared<Requester>();
    // Changing the context has to move the subscription: the old requester is no longer heard, the
    // new one is.
    DataContext::Set(&window_, second);
    first_->RequestClose();
    EXPECT_EQ(closes_, 0);
    second->RequestClose();
    EXPECT_EQ(closes_, 1);
    // A data context that is no requester: nobody is followed.
    DataContext::Set(&window_, std::make_shared<QObject>());
    second->RequestClose();
    EXPECT_EQ(closes_, 1);
}

TEST_F(CloseOnRequestTest, SecondActionReplacesTheFirstAndWiresOnce) {
    Count();
    int replaced = 0;
    CloseOnRequest::SetAction(&window_, [&] { ++replaced; });
    first_->RequestClose();
    EXPECT_EQ(closes_, 0);
    EXPECT_EQ(replaced, 1);
    // A second subscription would run the new action twice for one request.
    EXPECT_EQ(first_->Listeners(), 1u);
}

TEST_F(CloseOnRequestTest, DisabledWindowIgnoresRequests) {
    Count();
    // Disabling takes the subscription away even though an action is still set.
    CloseOnRequest::SetIsEnabled(&window_, false);
    first_->RequestClose();
    EXPECT_EQ(closes_, 0);
    EXPECT_FALSE(CloseOnRequest::GetIsEnabled(&window_));
    EXPECT_EQ(first_->Listeners(), 0u);
}
