// The global event channel: listeners by name in the order added, the first that handles an event
// ends its dispatch, and listeners removed meanwhile no longer hear it.
#include <gtest/gtest.h>

#include "engine/core_fixture.hpp"

using namespace engine;

namespace {
class EventChannelTest : public CoreTest {};
}  // namespace

TEST_F(EventChannelTest, ListenersByNameInOrderUntilOneHandlesIt) {
    std::vector<std::string> heard;
    ListenerId second = 0;
    eventChannel().add("key", [&](const EventData& e) {
        heard.push_back("first " + e["keyName"].get<std::string>());
        eventChannel().remove(second);  // takes effect at once: the second no longer hears this one
        return false;
    });
    second = eventChannel().add("key", [&](const EventData&) {
        heard.push_back("second");
        return false;
    });
    eventChannel().add("key", [&](const EventData& e) {
        heard.push_back("third");
        return e["keyName"] == "a";
    });
    eventChannel().add("key", [&](const EventData&) {
        heard.push_back("fourth");
        return false;
    });
    eventChannel().add("mouse", [&](const EventData&) {
        heard.push_back("mouse");
        return false;
    });
    EXPECT_TRUE(eventChannel().dispatch({{"name", "key"}, {"keyName", "a"}}));
    EXPECT_FALSE(eventChannel().dispatch({{"name", "key"}, {"keyName", "b"}}));
    EXPECT_FALSE(eventChannel().dispatch({{"keyName", "no name"}}));
    EXPECT_FALSE(eventChannel().dispatch("not an object"));
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "third", "first b", "third", "fourth"}));
    eventChannel().reset();
    EXPECT_FALSE(eventChannel().dispatch({{"name", "key"}, {"keyName", "a"}}));
}
