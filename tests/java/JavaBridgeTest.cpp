/*
 * Calls Java from C++ against a running VM and checks results, overload choice, texts, exceptions,
 * threads and reference counts. The suite starts the VM once, and each test gets its own class
 * handle and probe object. Java failures arrive as JavaException, while misuse of a null handle or
 * null text arrives as NullReferenceException. Tests that count global references first make the
 * same kind of calls once, because the bridge keeps references for what it has looked up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/NullReferenceException.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaLocalObject.h"
#include "engine/java/JavaObject.h"
#include "tests/java/TestJvm.h"

namespace engine {
namespace {

constexpr const char* kProbe = "com.modelviewer.tests.BridgeProbe";

class JavaBridgeTest : public ::testing::Test {
 protected:
  // Runs before the first fixture is built, whose members already need a running VM.
  static void SetUpTestSuite() { testing::TestJvm::Start({MV_ENGINE_JAVA_JAR, MV_JAVA_TEST_JAR}); }

  JavaClass probeClass{kProbe};
  // Several tests expect name() to return this "probe".
  JavaObject probe{kProbe, "probe"};
};

TEST_F(JavaBridgeTest, ConstructsByClassNameWithTheConstructorForTheArguments) {
  EXPECT_EQ(JavaObject(kProbe).Call<std::string>("name"), "unnamed");
  EXPECT_EQ(JavaObject(kProbe, "named").Call<std::string>("name"), "named");
  EXPECT_EQ(JavaObject(kProbe, 4).Call<std::string>("name"), "number 4");
  // Mixes int, boolean, float, double, String and a null object in one call, so that an argument
  // in the wrong slot or of the wrong width shows in the text.
  EXPECT_EQ(JavaObject(kProbe, 3, true, 1.5f, 2.5, "text", JavaObject()).Call<std::string>("name"),
            "3 true 1.5 2.5 text null");
}

TEST_F(JavaBridgeTest, CallsReturnEveryKindOfResult) {
  EXPECT_EQ(probe.Call<std::int32_t>("add", 2, 3), 5);
  EXPECT_FALSE(probe.Call<bool>("invert", true));
  EXPECT_EQ(probe.Call<float>("half", 3.0f), 1.5f);
  EXPECT_EQ(probe.Call<double>("twice", 1.25), 2.5);
  // The type asked for decides what a Java null becomes: an absent optional, an exception for a
  // plain string, or a null handle for an object.
  EXPECT_EQ(probe.Call<std::optional<std::string>>("nothing"), std::nullopt);
  EXPECT_THROW(probe.Call<std::string>("nothing"), NullReferenceException);
  EXPECT_TRUE(probe.Call<JavaObject>("self").IsSameObject(probe));
  EXPECT_TRUE(probe.Call<JavaObject>("none").IsNull());
  probe.Call("add", 1, 1);  // a result asked as void is dropped
}

// On a thread of ours nothing frees local references but their holder: run under -Xcheck:jni,
// a reference left behind on either thread overflows the local capacity and fails the suite.
TEST_F(JavaBridgeTest, ALocalObjectAnswersAsAKeptOneAndLeavesNoReferenceBehind) {
  // The assertions return from the lambda alone, not from the test, so the later runs and the
  // final count still take place.
  const auto calls = [&] {
    for (int i = 0; i < 1000; ++i) {
      auto self = probe.Call<JavaLocalObject>("self");
      ASSERT_TRUE(self.IsSameObject(probe));
      ASSERT_EQ(self.Call<std::string>("name"), "probe");
      ASSERT_EQ(self.Call<std::int32_t>("add", i, 1), i + 1);
      // Moving hands over the reference and leaves the source null, so just one of the two handles
      // gives it up.
      JavaLocalObject moved = std::move(self);
      ASSERT_TRUE(self.IsNull());
      ASSERT_EQ(probe.Call<std::string>("pick", moved), "BridgeProbe");
      // Assigning over a handle that still holds an object must release the earlier reference, or
      // each pass would leave one behind.
      moved = probe.Call<JavaLocalObject>("none");
      ASSERT_TRUE(moved.IsNull());
      ASSERT_THROW(moved.Call<std::string>("name"), NullReferenceException);
    }
  };
  // The first run fills the bridge's lookups, so the count taken next already includes what they
  // keep.
  calls();
  const int before = testing::TestJvm::GlobalReferenceCount();
  std::thread(calls).join();
  calls();
  EXPECT_EQ(testing::TestJvm::GlobalReferenceCount(), before);
}

// A member remembered for a final class is known again by an instance test: objects of other
// classes, final or not, calling the same member in turn must each reach their own class's.
TEST_F(JavaBridgeTest, LocalObjectsOfSeveralClassesCallingOneMemberInTurnReachEachClassOwn) {
  const JavaObject builder("java.lang.StringBuilder", "built");
  // Later turns can be served from what earlier ones left remembered. The builder grows by one "!"
  // each turn and text is taken before the append: in turn 0 the lengths are 5 and 6, in turn 1
  // they are 6 and 7.
  for (int turn = 0; turn < 3; ++turn) {
    const auto text = builder.Call<JavaLocalObject>("toString");      // a String: final
    const auto grown = builder.Call<JavaLocalObject>("append", "!");  // a StringBuilder: final
    const auto self = probe.Call<JavaLocalObject>("self");            // a BridgeProbe: not final
    EXPECT_EQ(text.Call<std::int32_t>("length"), 5 + turn);
    EXPECT_EQ(grown.Call<std::int32_t>("length"), 6 + turn);
    EXPECT_EQ(text.Call<std::string>("toString"), "built" + std::string(turn, '!'));
    // rfind from position 0 can match at the start alone, so this asks that the text begins with
    // the class name.
    EXPECT_EQ(self.Call<std::string>("toString").rfind(kProbe, 0), 0u);
    // The probe's class has a name() but String has none; a member remembered for one class must
    // not be used on another.
    EXPECT_THROW(text.Call<std::string>("name"), JavaException);
  }
}

// All four calls share name and argument count, so the type of the argument alone picks the
// overload.
TEST_F(JavaBridgeTest, OverloadsAreChosenByTheKindsAndClassesOfTheArguments) {
  EXPECT_EQ(probe.Call<std::string>("pick", 1), "int");
  EXPECT_EQ(probe.Call<std::string>("pick", false), "boolean");
  EXPECT_EQ(probe.Call<std::string>("pick", "text"), "String");
  EXPECT_EQ(probe.Call<std::string>("pick", JavaObject(kProbe)), "BridgeProbe");
}

TEST_F(JavaBridgeTest, OneMemberCalledInTurnOnObjectsOfTwoClassesReachesEachClassOwn) {
  const JavaObject builder("java.lang.StringBuilder", "built");
  // The same check as for local objects, here with kept handles. The failing name() call follows a
  // successful one on the probe, and repeating the turn shows that neither outcome is remembered
  // for the wrong class.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_EQ(builder.Call<std::string>("toString"), "built");
    EXPECT_EQ(probe.Call<std::string>("toString").rfind(kProbe, 0), 0u);
    EXPECT_EQ(probe.Call<std::string>("name"), "probe");
    EXPECT_THROW(builder.Call<std::string>("name"), JavaException);
  }
}

TEST_F(JavaBridgeTest, MembersWhoseNamesDifferOnlyInTheMiddleOrAreLongAreToldApart) {
  // The first pair has equal length, start and end, so a lookup comparing just those would answer
  // "one" for both. The long pair differs in its last letters, which a lookup on a shortened name
  // would miss. Three turns test remembered members as well as fresh ones.
  for (int turn = 0; turn < 3; ++turn) {
    EXPECT_EQ(probe.Call<std::string>("probeNumOneEndsSame"), "one");
    EXPECT_EQ(probe.Call<std::string>("probeNumTwoEndsSame"), "two");
    EXPECT_EQ(probe.Call<std::string>("aNameTooLongForTheFastCacheOfTheBridgeNumberOne"), "long one");
    EXPECT_EQ(probe.Call<std::string>("aNameTooLongForTheFastCacheOfTheBridgeNumberTwo"), "long two");
  }
}

TEST_F(JavaBridgeTest, StaticFieldsAndMethodsOfAClass) {
  EXPECT_EQ(probeClass.GetStatic<std::int32_t>("counter"), 7);
  EXPECT_EQ(probeClass.GetStatic<double>("ratio"), 0.25);
  // Static fields belong to the Java class and outlast this fixture, so label and flag keep their
  // new values for the rest of the process.
  probeClass.SetStatic("label", "changed");
  EXPECT_EQ(probeClass.GetStatic<std::string>("label"), "changed");
  probeClass.SetStatic("flag", true);
  EXPECT_TRUE(probeClass.GetStatic<bool>("flag"));
  probeClass.SetStatic("holder", probe);
  EXPECT_TRUE(probeClass.GetStatic<JavaObject>("holder").IsSameObject(probe));
  // Writes null as an object value, and also drops the reference through which Java would keep the
  // probe alive.
  probeClass.SetStatic("holder", nullptr);
  EXPECT_TRUE(probeClass.GetStatic<JavaObject>("holder").IsNull());
  EXPECT_EQ(probeClass.CallStatic<std::int32_t>("square", 9), 81);
}

TEST_F(JavaBridgeTest, TextsCrossInUtf8BothWays) {
  const std::string text = "ファイル.glb を読み込みますか？ \xF0\x9F\x98\x80";
  EXPECT_EQ(probeClass.CallStatic<std::string>("echo", text), text);
  // One character of four UTF-8 bytes lies beyond U+FFFF and takes two UTF-16 units in Java, hence
  // 2.
  EXPECT_EQ(probeClass.CallStatic<std::int32_t>("utf16Length", "\xF0\x9F\x98\x80"), 2);
  // The explicit length 3 keeps the zero byte; read as a C string the text would end after "a".
  EXPECT_EQ(probeClass.CallStatic<std::string>("echo", std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

TEST_F(JavaBridgeTest, AJavaExceptionReachesTheCallerWithItsClassAndMessage) {
  try {
    probe.Call("fail", "boom");
    // FAIL returns from the test when the call does not throw; otherwise the test would pass
    // without checking anything.
    FAIL() << "no exception";
  } catch (const JavaException& e) {
    EXPECT_EQ(e.ClassName(), "java.lang.IllegalStateException");
    EXPECT_EQ(e.Message(), "boom");
    EXPECT_STREQ(e.what(), "java.lang.IllegalStateException: boom");
  }
  try {
    probe.Call("failWithoutMessage");
    FAIL() << "no exception";
  } catch (const JavaException& e) {
    // A Java exception without a message gives an absent one, not an empty text, and what() is
    // then the class name without a colon.
    EXPECT_EQ(e.Message(), std::nullopt);
    EXPECT_STREQ(e.what(), "java.lang.UnsupportedOperationException");
  }
  // A Java exception left pending in the VM would disturb this next call.
  EXPECT_EQ(probe.Call<std::int32_t>("add", 1, 2), 3) << "the bridge works on after an exception";
}

TEST_F(JavaBridgeTest, MissingClassesAndMembersAreJavaExceptionsNamingThem) {
  try {
    JavaClass("com.modelviewer.tests.Missing");
    FAIL() << "no exception";
  } catch (const JavaException& e) {
    EXPECT_EQ(e.ClassName(), "java.lang.ClassNotFoundException");
    EXPECT_EQ(e.Message(), "com.modelviewer.tests.Missing");
  }
  // Turns the outcome of a call into text, so that a call that does not throw shows up as a
  // mismatch too.
  const auto failureOf = [](auto call) {
    try {
      call();
    } catch (const JavaException& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_EQ(failureOf([&] { probe.Call("missing", 1); }),
            "java.lang.NoSuchMethodException: com.modelviewer.tests.BridgeProbe.missing(int) returning void");
  // The return type is part of the lookup: name() exists, but not as a method returning int.
  EXPECT_EQ(failureOf([&] { probe.Call<std::int32_t>("name"); }),
            "java.lang.NoSuchMethodException: com.modelviewer.tests.BridgeProbe.name() returning int");
  // Asking for void is not the cause here, as add(1, 1) works that way in an earlier test; the
  // String argument is.
  EXPECT_EQ(failureOf([&] { probe.Call("add", 1, "two"); }),
            "java.lang.NoSuchMethodException: com.modelviewer.tests.BridgeProbe.add(int, String) returning void");
  EXPECT_EQ(failureOf([&] { probeClass.GetStatic<std::int32_t>("missing"); }),
            "java.lang.NoSuchFieldException: missing");
}

TEST_F(JavaBridgeTest, ACallOnANullHandleIsANullReference) {
  // Every Java object has hashCode, so the null handle is the one possible cause.
  EXPECT_THROW(JavaObject().Call<std::int32_t>("hashCode"), NullReferenceException);
}

TEST_F(JavaBridgeTest, DirectBuffersHaveANativeAddressAndHeapBuffersNone) {
  const auto direct = probeClass.CallStatic<JavaObject>("direct", 8);
  EXPECT_NE(direct.DirectBufferAddress(), nullptr);
  EXPECT_EQ(direct.Call<std::int32_t>("remaining"), 8);
  // A null address stands for a heap buffer as well as for an object that is no buffer at all, as
  // the next line shows.
  EXPECT_EQ(probeClass.CallStatic<JavaObject>("heap", 8).DirectBufferAddress(), nullptr);
  EXPECT_EQ(probe.DirectBufferAddress(), nullptr);
}

TEST_F(JavaBridgeTest, ThreadsOfOursAreAttachedAndShareObjects) {
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is copied because the loop goes on changing it, while probe is shared by reference and
    // outlives the threads, which are joined below. Wrong sums are counted atomically and checked
    // once at the end.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 1000; ++i) {
        if (probe.Call<std::int32_t>("add", t, i) != t + i) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, 0);
}

TEST_F(JavaBridgeTest, AHandleReleasesItsGlobalReference) {
  // The result is dropped: this call makes the counter's own lookups happen before the count that
  // matters.
  testing::TestJvm::GlobalReferenceCount();
  probe.Call<JavaObject>("self");  // the bridge's own lookups keep references of their own
  const int before = testing::TestJvm::GlobalReferenceCount();
  std::vector<JavaObject> objects;
  for (int i = 0; i < 10; ++i) objects.push_back(probe.Call<JavaObject>("self"));
  // All ten handles name the same Java object, yet each owns a global reference of its own.
  EXPECT_EQ(testing::TestJvm::GlobalReferenceCount(), before + 10);
  // Released early, so clear() must give up just the other nine; the count has to come back to
  // exactly the earlier value.
  objects.front().Release();
  EXPECT_TRUE(objects.front().IsNull());
  objects.clear();
  EXPECT_EQ(testing::TestJvm::GlobalReferenceCount(), before);
}

// The class of an object parameter is kept for the check at each call; an overload that a later
// parameter rejects must not keep it.
TEST_F(JavaBridgeTest, AnOverloadRejectedAfterAnObjectParameterKeepsNoReference) {
  probeClass.CallStatic<std::string>("echo", "warms the class's entry");
  // Called once for its lookups, so that references they keep are not charged to the rejected
  // call.
  testing::TestJvm::GlobalReferenceCount();
  const int before = testing::TestJvm::GlobalReferenceCount();
  EXPECT_THROW(probeClass.CallStatic<std::string>("tell", probe, "not an int"), JavaException);
  EXPECT_EQ(testing::TestJvm::GlobalReferenceCount(), before);
}

// Every kind of call, many times over, on our own attached thread: the VM's global count must not
// grow, and under -Xcheck:jni the VM reports any local reference left behind.
TEST_F(JavaBridgeTest, NoReferenceLeaksOverAHundredThousandCalls) {
  const auto calls = [&] {
    // Five calls in each of 20000 passes make 100000 per run, and the lambda runs three times: to
    // warm up, on a new thread and again here.
    for (int i = 0; i < 20000; ++i) {
      probe.Call<std::int32_t>("add", i, 1);
      probe.Call<std::string>("name");
      probe.Call<JavaObject>("self");
      probeClass.CallStatic<std::string>("echo", "text");
      probeClass.GetStatic<std::int32_t>("counter");
    }
  };
  calls();  // warms the caches, which hold their references for good
  const int before = testing::TestJvm::GlobalReferenceCount();
  std::thread(calls).join();
  calls();
  EXPECT_EQ(testing::TestJvm::GlobalReferenceCount(), before);
}

}  // namespace
}  // namespace engine
