// Objects made by late type through the create-instance interface that a library binds to the type.

#include <gtest/gtest.h>

#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORObject.h"

namespace {

class TestMadeWidget : public QORBaseUnknown {
  QOR_CLASS(TestMadeWidget);
};

class TestWidgetMaker : public QORICreateInstance {
  QOR_CLASS(TestWidgetMaker);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override {
    // The handle from QORMake is a temporary, so the widget must be held by the caller's handle
    // before the statement ends.
    object = QORHandle<QORBaseUnknown>(QORMake<TestMadeWidget>().Get());
    return S_OK;
  }
};

}  // namespace

QOR_REGISTER(TestMadeWidget);
QOR_DECLARE_LATE_TYPES(TestMadeTypes, {"TestWidgetType", ""});
// The maker is bound to the late type by name, which is how a caller that knows only the type name
// reaches it.
QOR_REGISTER(TestWidgetMaker).Kind(3).Extends("TestWidgetType").Answers<QORICreateInstance>();

TEST(CreateInstance, ALateTypeMakesANewObjectEachTimeAndOneWithoutAMakerNone) {
  QORHandle<QORBaseUnknown> first, second;
  ASSERT_EQ(QORCreateFromLateType("TestWidgetType", first), S_OK);
  ASSERT_EQ(QORCreateFromLateType("TestWidgetType", second), S_OK);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->IsAKindOf("TestMadeWidget"));
  // Both handles are still held, so different addresses mean two separate widgets.
  EXPECT_NE(first.Get(), second.Get());

  QORHandle<QORBaseUnknown> none;
  // A type without a maker and a null name fail with different codes, and the handle stays empty
  // for the first.
  EXPECT_EQ(QORCreateFromLateType("TestNoMakerType", none), E_NOINTERFACE);
  EXPECT_FALSE(none);
  EXPECT_EQ(QORCreateFromLateType(nullptr, none), E_INVALIDARG);
}

namespace {

class TestGreeting : public virtual QORBaseUnknown {
  QOR_INTERFACE(TestGreeting);

 public:
  virtual int Greet() = 0;
};

class TestGreetingExt : public TestGreeting {
  QOR_CLASS(TestGreetingExt);

 public:
  int Greet() override { return 7; }
};

}  // namespace

QOR_DECLARE_LATE_TYPES(TestPlainObjectTypes, {"TestGreetedType", ""});
// The greeting is bound to the late type, not to the class QORObject.
QOR_REGISTER(TestGreetingExt).Kind(4).Extends("TestGreetedType").Answers<TestGreeting>();

TEST(CreateInstance, APlainObjectAnswersWhatItsLateTypeBinds) {
  const auto greeted = QORMake<QORObject>("TestGreetedType");
  EXPECT_STREQ(greeted->IsA(), "TestGreetedType");
  const auto greeting = As<TestGreeting>(greeted);
  ASSERT_TRUE(greeting);
  EXPECT_EQ(greeting->Greet(), 7);
  // The same class under another late type gives no answer, so the 7 above came through the
  // binding.
  EXPECT_FALSE(As<TestGreeting>(QORMake<QORObject>("TestOtherType")));
}
