// The program's activation requests against what the window system reports:
// a report is the user's choice only while no request of the program is on
// its way. The times are given, so nothing here waits.

#include <QWidget>

#include <gtest/gtest.h>

#include "gui/activation_requests.h"
#include "qt_app.h"

namespace kelvorin::gui::testing {
namespace {

using namespace std::chrono_literals;
using Clock = ActivationRequests::Clock;

class ActivationRequestsTest : public ::testing::Test {
protected:
    QApplication& qt = QtApp();
    QWidget record, header, criteria;
    ActivationRequests requests;
    const Clock::time_point start = Clock::now();
};

TEST_F(ActivationRequestsTest, NothingAskedEveryReportIsTheUsers)
{
    EXPECT_TRUE(requests.ReportedActive(header, start));
    EXPECT_TRUE(requests.ReportedActive(record, start + 10ms));
    EXPECT_FALSE(requests.AnyPending(start + 10ms));
}

// The record hides: the window system falls back on the header while the
// program's request for the criteria form is on its way.
TEST_F(ActivationRequestsTest, AFallBackOnTheWayToARequestIsNotTheUsers)
{
    requests.Asked(criteria, start);
    EXPECT_FALSE(requests.ReportedActive(header, start + 20ms));
    EXPECT_TRUE(requests.Pending(criteria, start + 20ms));
    EXPECT_FALSE(requests.ReportedActive(criteria, start + 40ms));
    EXPECT_FALSE(requests.AnyPending(start + 40ms));
    // Carried out: the user's next choice is heard.
    EXPECT_TRUE(requests.ReportedActive(header, start + 900ms));
}

// Requests are carried out in order: one report answers its request and
// every older one, never a newer one.
TEST_F(ActivationRequestsTest, AReportCarriesOutItsRequestAndTheOlderOnes)
{
    requests.Asked(header, start);
    requests.Asked(criteria, start + 1ms);
    requests.Asked(header, start + 2ms);
    EXPECT_FALSE(requests.ReportedActive(criteria, start + 30ms));
    EXPECT_TRUE(requests.Pending(header, start + 30ms));
    EXPECT_FALSE(requests.ReportedActive(header, start + 40ms));
    EXPECT_FALSE(requests.AnyPending(start + 40ms));
}

// A request the window system never carries out (it kept the focus where it
// was) stops counting, so the user's own choice is heard again.
TEST_F(ActivationRequestsTest, ARequestLeftUnansweredStopsCounting)
{
    requests.Asked(criteria, start);
    EXPECT_FALSE(requests.ReportedActive(header, start + ActivationRequests::kAnswerTime - 1ms));
    EXPECT_TRUE(requests.ReportedActive(header, start + ActivationRequests::kAnswerTime + 1ms));
}

TEST_F(ActivationRequestsTest, AWindowGoneTakesItsRequestWithIt)
{
    auto* notes = new QWidget;
    requests.Asked(*notes, start);
    delete notes;
    EXPECT_FALSE(requests.AnyPending(start + 1ms));
    EXPECT_TRUE(requests.ReportedActive(header, start + 2ms));
}

}  // namespace
}  // namespace kelvorin::gui::testing
