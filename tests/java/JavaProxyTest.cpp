/*
 * Lets Java call methods of a C++ object through a Java interface and checks arguments, identity,
 * exceptions, threads and lifetime. TestListener records what reaches it, and static methods of
 * the Java probe class do the calling. Their text result is "ok" or describes the exception that
 * came back. The listener is held by a shared pointer, since its Java counterpart shares in owning
 * it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaProxy.h"
#include "tests/java/TestJvm.h"

namespace engine {
namespace {

constexpr const char* kProbe = "com.modelviewer.tests.BridgeProbe";

class TestListener : public JavaProxy {
 public:
  static constexpr std::string_view JavaInterface = "com.modelviewer.tests.Listener";
  // Defined below the method table, which in turn needs the member functions declared in this
  // class.
  TestListener();

  // The order matters to the tests: the thread is noted first, and the value is stored after
  // onValueDoes, so a hook that throws leaves values unchanged.
  void onValue(std::int32_t value) {
    threads.push_back(std::this_thread::get_id());
    if (onValueDoes) onValueDoes();
    values.push_back(value);
  }
  void onObject(JavaObject object) { objects.push_back(std::move(object)); }
  void onNothing() { ++nothings; }

  std::function<void()> onValueDoes;
  std::vector<std::int32_t> values;
  std::vector<std::thread::id> threads;
  std::vector<JavaObject> objects;
  int nothings = 0;
};

// Ties each Java method name to a member function; the constructor hands the table to JavaProxy.
constexpr JavaProxy::Method kListenerMethods[] = {
    JavaProxy::Method::Of<&TestListener::onValue>("onValue"),
    JavaProxy::Method::Of<&TestListener::onObject>("onObject"),
    JavaProxy::Method::Of<&TestListener::onNothing>("onNothing"),
};

TestListener::TestListener() : JavaProxy(JavaInterface, kListenerMethods) {}

class JavaProxyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::TestJvm::Start({MV_ENGINE_JAVA_JAR, MV_JAVA_TEST_JAR}); }

  JavaClass probe{kProbe};
  std::shared_ptr<TestListener> listener = std::make_shared<TestListener>();
};

TEST_F(JavaProxyTest, JavaCallsReachTheMethodOfTheSameNameWithIntsObjectsAndNulls) {
  EXPECT_EQ(probe.CallStatic<std::string>("tell", listener, 42), "ok");
  EXPECT_EQ(probe.CallStatic<std::string>("tell", listener, -7), "ok");
  const JavaObject object(kProbe);
  probe.CallStatic("tellObject", listener, object);
  // A Java null must still reach the method, as a null handle, which makes two recorded objects.
  probe.CallStatic("tellObject", listener, nullptr);
  probe.CallStatic("tellNothing", listener);

  EXPECT_EQ(listener->values, (std::vector<std::int32_t>{42, -7}));
  ASSERT_EQ(listener->objects.size(), 2u);
  EXPECT_TRUE(listener->objects[0].IsSameObject(object));
  EXPECT_TRUE(listener->objects[1].IsNull());
  EXPECT_EQ(listener->nothings, 1);
  EXPECT_EQ(listener->InterfaceName(), "com.modelviewer.tests.Listener");
}

TEST_F(JavaProxyTest, OneJavaObjectStandsForTheProxyAndAnswersObjectMethodsInJava) {
  // Repeated requests give the same Java object, so Java code that compares listeners by identity
  // recognises it.
  EXPECT_TRUE(listener->JavaInstance().IsSameObject(listener->JavaInstance()));
  EXPECT_EQ(probe.CallStatic<std::string>("objectMethods", listener, JavaObject(kProbe)), "true false true true");
  EXPECT_EQ(JavaObject(kProbe).Call<std::string>("pick", listener), "Listener");
}

TEST_F(JavaProxyTest, AnExceptionOfTheCppMethodIsThrownOnIntoJava) {
  listener->onValueDoes = [] { throw std::runtime_error("bad value"); };
  // The C++ exception becomes a RuntimeException whose message holds the C++ type name and the
  // what() text.
  EXPECT_EQ(probe.CallStatic<std::string>("tell", listener, 1), "java.lang.RuntimeException: runtime_error: bad value");

  // A Java exception raised inside the C++ method goes back as the very same Java exception.
  listener->onValueDoes = [] { JavaObject(kProbe).Call("fail", "from Java"); };
  EXPECT_EQ(probe.CallStatic<std::string>("tell", listener, 1), "java.lang.IllegalStateException: from Java");
  // Both hooks threw before the value was stored.
  EXPECT_TRUE(listener->values.empty());
}

TEST_F(JavaProxyTest, JavaThreadsCallTheProxyOnThemselves) {
  EXPECT_EQ(probe.CallStatic<std::string>("tellFromThread", listener, 5), "ok");
  ASSERT_EQ(listener->threads.size(), 1u);
  // onValue ran on the Java thread itself and was not passed on to the test's thread.
  EXPECT_NE(listener->threads[0], std::this_thread::get_id());
  EXPECT_EQ(listener->values, (std::vector<std::int32_t>{5}));
}

TEST_F(JavaProxyTest, TheProxyLivesAsLongAsJavaHoldsItAndNoLonger) {
  // Watches the listener without owning it, so after the reset the Java side alone keeps it alive.
  std::weak_ptr<TestListener> watch = listener;
  probe.SetStatic("holder", listener);
  listener.reset();
  ASSERT_FALSE(watch.expired()) << "Java still holds it";
  EXPECT_EQ(probe.CallStatic<std::string>("tell", probe.GetStatic<JavaObject>("holder"), 3), "ok");

  probe.SetStatic("holder", nullptr);
  // The VM collects garbage at a time of its own choosing, so the request is repeated up to 50
  // times and stops once the listener is gone.
  for (int i = 0; i < 50 && !watch.expired(); ++i) probe.CallStatic("collect");
  EXPECT_TRUE(watch.expired());
}

TEST_F(JavaProxyTest, AProxyMustBeOwnedByASharedPointer) {
  // On the stack no shared pointer owns the listener, so there is no ownership the Java object
  // could share.
  TestListener unowned;
  EXPECT_THROW(unowned.JavaInstance(), std::bad_weak_ptr);
}

}  // namespace
}  // namespace engine
