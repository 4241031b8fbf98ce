// The Java bridge on the real embedded VM and the game's jar: typed calls, errors, texts and the
// message queue. One VM serves the whole binary (HotSpot makes one per process).

#include "support/TestEngine.h"

#include "engine/java/JavaClass.h"
#include "engine/java/JavaMessages.h"
#include "engine/java/JavaText.h"
#include "engine/java/JavaVm.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <thread>
#include <vector>

using eng::JavaClass;
using eng::JavaObject;
using eng::JavaText;

namespace {

JavaClass Class(const char* name) {
    auto found = JavaClass::Find(name);
    EXPECT_TRUE(found) << found.error;
    return found.value;
}

// What Java holds, as the percent-escaped UTF-8 bytes of its own string.
std::string JavaBytes(const std::string& text) {
    auto r = Class("java.net.URLEncoder").CallStatic<JavaText>("encode", text, "UTF-8");
    EXPECT_TRUE(r) << r.error;
    return r.value.value_or("<null>");
}

TEST(JavaBridge, StartsOnceWithTheJar) {
    ASSERT_NE(eng::JavaVm::Get(), nullptr) << eng::JavaVm::StartError();
    EXPECT_EQ(eng::JavaVm::Get(), eng::JavaVm::Get());
    auto path = Class("java.lang.System").CallStatic<JavaText>("getProperty", "java.class.path");
    ASSERT_TRUE(path && path.value) << path.error;
    EXPECT_NE(path.value->find("lanesplit.jar"), std::string::npos);
    auto headless = Class("java.lang.System").CallStatic<JavaText>("getProperty", "java.awt.headless");
    EXPECT_EQ(headless.value, JavaText("true"));
}

TEST(JavaBridge, TextsCrossAsUtf16) {
    const JavaClass decoder = Class("java.net.URLDecoder");
    const std::string nul("a\0b", 3);
    for (const std::string& text : {std::string("车手 ライダー"), std::string("🏍️ fast 😀"), nul, std::string()}) {
        auto back = decoder.CallStatic<JavaText>("decode", text, "UTF-8");
        ASSERT_TRUE(back) << back.error;
        EXPECT_EQ(back.value, JavaText(text));
    }
    // Java sees one surrogate pair per emoji and a real NUL, not modified UTF-8.
    EXPECT_EQ(JavaBytes("😀"), "%F0%9F%98%80");
    EXPECT_EQ(JavaBytes(nul), "a%00b");
    // Bad UTF-8 and lone surrogates become U+FFFD.
    EXPECT_EQ(JavaBytes("x\xC3"), "x%EF%BF%BD");
    EXPECT_EQ(JavaBytes("\xED\xA0\x80"), "%EF%BF%BD");  // an encoded lone surrogate
    EXPECT_EQ(eng::Utf16ToUtf8(u"\xD83D!"), "\xEF\xBF\xBD!");
    EXPECT_EQ(eng::Utf16ToUtf8(u"\xDE00"), "\xEF\xBF\xBD");
}

TEST(JavaBridge, NullTextsBothWays) {
    auto none = Class("java.lang.System").CallStatic<JavaText>("getProperty", "lanesplit.no.such.property");
    ASSERT_TRUE(none) << none.error;
    EXPECT_EQ(none.value, std::nullopt);
    // A null argument reaches Java as null: Objects.equals(null-safe) through String.valueOf is not
    // typed here, so use a method that throws on null.
    auto thrown = Class("java.lang.System").CallStatic<JavaText>("getProperty", JavaText());
    EXPECT_FALSE(thrown);
    EXPECT_NE(thrown.error.find("NullPointerException"), std::string::npos) << thrown.error;
}

TEST(JavaBridge, FailuresAreErrorResultsNamingWhatWasMissing) {
    auto noClass = JavaClass::Find("com.lanesplit.eng.NoSuchThing");
    EXPECT_FALSE(noClass);
    EXPECT_EQ(noClass.error, "no Java class com/lanesplit/eng/NoSuchThing");

    const JavaClass system = Class("java.lang.System");
    auto noMethod = system.CallStatic<bool>("noSuchMethod", "a", int32_t(1), true);
    EXPECT_FALSE(noMethod);
    EXPECT_EQ(noMethod.error, "no static method java.lang.System.noSuchMethod(Ljava/lang/String;IZ)Z");

    auto noField = system.GetStaticObjectField("noSuchField", "Ljava/lang/String;");
    EXPECT_FALSE(noField);
    EXPECT_EQ(noField.error, "no static field java/lang/System.noSuchField Ljava/lang/String;");

    auto thrown = system.CallStatic<JavaText>("getProperty", "");
    EXPECT_FALSE(thrown);
    EXPECT_NE(thrown.error.find("java.lang.System.getProperty(Ljava/lang/String;)Ljava/lang/String; threw "
                                "java.lang.IllegalArgumentException"),
              std::string::npos)
        << thrown.error;
    // Nothing stays pending: the next call works.
    EXPECT_TRUE(system.CallStatic<JavaText>("getProperty", "java.version"));
    EXPECT_FALSE(JavaObject().Call("toString"));
}

TEST(JavaBridge, ManyCallsLeaveNoLocalReferences) {
    const JavaClass decoder = Class("java.net.URLDecoder");
    // -Xcheck:jni reports a frame that outgrows its capacity on stdout; watch it during the run.
    fflush(stdout);
    char path[] = "/tmp/lanesplit_jni_XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    const int saved = dup(1);
    dup2(file, 1);
    bool allOk = true;
    {
        eng::JavaEnvScope scope;
        ASSERT_TRUE(scope);
        JNIEnv* env = scope.Env();
        ASSERT_EQ(env->PushLocalFrame(16), 0);
        for (int i = 0; i < 100000 && allOk; ++i) allOk = decoder.CallStatic<JavaText>("decode", "lane 车", "UTF-8").Ok();
        env->PopLocalFrame(nullptr);
    }
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::stringstream captured;
    captured << in.rdbuf();
    std::remove(path);
    EXPECT_TRUE(allOk);
    EXPECT_EQ(captured.str().find("local refs"), std::string::npos) << captured.str();
}

TEST(JavaBridge, CallsFromAnotherThreadAttachForTheCall) {
    // The JVM's own threads are not ours; this one is the test's, joined at once.
    bool ok = false;
    std::thread worker([&] { ok = Class("java.lang.System").CallStatic<JavaText>("getProperty", "java.version").Ok(); });
    worker.join();
    EXPECT_TRUE(ok);
}

// A receiver with a message table, as a channel's callback object has.
class Receiver : public eng::Component {
public:
    void OnFirst(const std::string& text) {
        got.push_back("first:" + text);
        if (text == "again") eng::JavaMessages::Post("receiver", "OnSecond", "later");
    }
    void OnSecond(const std::string& text) { got.push_back("second:" + text); }
    std::vector<std::string> got;
};

class JavaMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::JavaMessages::Clear();
        harness.engine().Registry().Register<Receiver>("Receiver").Message("OnFirst", &Receiver::OnFirst).Message("OnSecond",
                                                                                                             &Receiver::OnSecond);
        receiver = static_cast<Receiver*>(harness.engine().Registry().Add(*harness.Create("receiver"), "Receiver"));
    }
    test::TestEngine harness;
    Receiver* receiver = nullptr;
};

TEST_F(JavaMessagesTest, JavaSendsAreDeliveredInOrderOnTheNextFrame) {
    const JavaClass player = Class("com.lanesplit.eng.GamePlayer");
    ASSERT_TRUE(player.CallStatic("SendMessage", "receiver", "OnFirst", "a"));
    ASSERT_TRUE(player.CallStatic("SendMessage", "receiver", "OnSecond", "车😀"));
    ASSERT_TRUE(player.CallStatic("SendMessage", "receiver", "OnFirst", "c"));
    EXPECT_TRUE(receiver->got.empty());
    harness.Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"first:a", "second:车😀", "first:c"}));
}

TEST_F(JavaMessagesTest, UnknownTargetsLogOnceAndLaterSendsWaitAFrame) {
    eng::JavaMessages::Post("nobody", "OnFirst", "x");
    eng::JavaMessages::Post("receiver", "OnMissing", "x");
    eng::JavaMessages::Post("receiver", "OnFirst", "again");
    harness.Step();
    EXPECT_EQ(harness.logs().Count("unknown object 'nobody'"), 1u);
    EXPECT_EQ(harness.logs().Count("no component of 'receiver' takes message OnMissing"), 1u);
    // Sent during delivery: not re-entered, delivered on the next frame.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"first:again"}));
    harness.Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"first:again", "second:later"}));
}

}  // namespace
