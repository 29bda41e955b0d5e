// The object model: bindings, extensions, conditions, identity, weak references and handles.

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORListMembership.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {

class ITestShape : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestShape);

 public:
  virtual int Sides() = 0;
};
using ITestShape_var = QORHandle<ITestShape>;

class ITestColour : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestColour);

 public:
  virtual int Colour() = 0;
  virtual void SetColour(int colour) = 0;
};

class ITestSecret : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestSecret);

 public:
  virtual int Secret() = 0;
};

/// A plain implementation whose late type is chosen per object, as a feature's is.
class TestThing : public ITestShape {
  QOR_CLASS(TestThing);

 public:
  TestThing() = default;
  explicit TestThing(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
  int Sides() override { return 4; }
};

/// A data extension: one per object, keeps its state.
class TestColourExt : public ITestColour {
  QOR_CLASS(TestColourExt);

 public:
  int Colour() override { return colour_; }
  void SetColour(int colour) override { colour_ = colour; }

 private:
  int colour_ = 0;
};

/// A more derived extension of the same interface.
class TestTriangleColourExt : public TestColourExt {
  QOR_CLASS(TestTriangleColourExt);

 public:
  int Colour() override { return 3000 + TestColourExt::Colour(); }
};

class TestSecretExt : public ITestSecret {
  QOR_CLASS(TestSecretExt);

 public:
  int Secret() override { return 42; }
};

class ITestService : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestService);

 public:
  virtual int Calls() = 0;
};
using ITestService_var = QORHandle<ITestService>;

/// A service made by name, as an extension of a type that no object of its own stands for.
class TestServiceExt : public ITestService, public ITestSecret {
  QOR_CLASS(TestServiceExt);

 public:
  int Calls() override { return ++calls_; }
  int Secret() override { return calls_; }

 private:
  int calls_ = 0;
};

int secretOpen = 0;
int conditionCalls = 0;
int SecretCondition(QORBaseUnknown*, const QORIID& iid) {
  ++conditionCalls;
  return iid == ITestSecret::IID() ? secretOpen : 0;
}

/// A secret of squares, told only while its own condition holds.
class TestSquareSecretExt : public ITestSecret {
  QOR_CLASS(TestSquareSecretExt);

 public:
  int Secret() override { return 4; }
};

int squareOpen = 0;
int SquareCondition(QORBaseUnknown*, const QORIID&) { return squareOpen; }

}  // namespace

QOR_DECLARE_LATE_TYPES(TestTypes, {"TestPolygon", "TestThing"}, {"TestTriangle", "TestPolygon"},
                       {"TestSquare", "TestPolygon"});
QOR_REGISTER(TestThing).Answers<ITestShape>().Creatable();
QOR_REGISTER(TestColourExt).Kind(2).Extends("TestPolygon").Answers<ITestColour>();
QOR_REGISTER(TestTriangleColourExt).Kind(2).Base("TestColourExt").Extends("TestTriangle").Answers<ITestColour>();
QOR_REGISTER(TestServiceExt).Kind(2).Extends("TestServices").Answers<ITestService, ITestSecret>().Creatable();
QOR_REGISTER(TestSecretExt).Kind(3).Extends("TestPolygon").AnswersWhen<ITestSecret>(&SecretCondition);
QOR_REGISTER(TestSquareSecretExt).Kind(3).Extends("TestSquare").AnswersWhen<ITestSecret>(&SquareCondition);

TEST(ObjectModel, AnObjectAnswersItsOwnInterfacesAndRefusesOthers) {
  auto thing = QORMake<TestThing>();
  EXPECT_EQ(As<ITestShape>(thing)->Sides(), 4);
  EXPECT_FALSE(As<ITestColour>(thing));  // its class type is not a polygon
  void* answer = reinterpret_cast<void*>(1);
  EXPECT_EQ(thing->QueryInterface("NoSuchInterface", &answer), E_NOINTERFACE);
  EXPECT_EQ(answer, nullptr);
  EXPECT_STREQ(thing->IsA(), "TestThing");
}

TEST(ObjectModel, AnExtensionSharesCountAndIdentityAndKeepsItsState) {
  auto polygon = QORMake<TestThing>("TestPolygon");
  auto colour = As<ITestColour>(polygon);
  ASSERT_TRUE(colour);
  colour->SetColour(7);
  EXPECT_EQ(polygon->GetReferenceCount(), 2);
  EXPECT_EQ(As<ITestColour>(polygon)->Colour(), 7);  // the same extension again
  EXPECT_EQ(colour->GetImpl(0), polygon.Get());
  EXPECT_TRUE(colour == polygon);
  EXPECT_EQ(As<ITestShape>(colour)->Sides(), 4);  // queries on an extension reach its object
  EXPECT_TRUE(colour->IsAKindOf("TestThing"));
  EXPECT_STREQ(colour->GetMetaObject()->GetName(), "TestColourExt");
}

TEST(ObjectModel, AnExtensionIsOneObjectWithWhatItExtendsAndANullIsNoObject) {
  auto polygon = QORMake<TestThing>("TestPolygon");
  auto other = QORMake<TestThing>("TestPolygon");
  const auto colour = As<ITestColour>(polygon);
  EXPECT_TRUE(SameObject(colour, polygon));
  EXPECT_TRUE(SameObject(colour.Get(), polygon.Get()));
  EXPECT_FALSE(SameObject(colour, other));
  const QORBaseUnknown_var none;
  EXPECT_TRUE(none == QORBaseUnknown_var());  // the handles count two empty ones as equal
  EXPECT_FALSE(SameObject(none, QORBaseUnknown_var()));
  const QORListValQORBaseUnknown_var list{polygon, none};
  EXPECT_TRUE(Holds(list, colour));
  EXPECT_FALSE(Holds(list, other));
  EXPECT_FALSE(Holds(list, none));
  EXPECT_TRUE(Contains(list, colour));  // by object too, but an empty handle is found where the list holds one
  EXPECT_FALSE(Contains(list, other));
  EXPECT_TRUE(Contains(list, none));
}

TEST(ObjectModel, TheMostDerivedBindingWins) {
  auto triangle = QORMake<TestThing>("TestTriangle");
  auto colour = As<ITestColour>(triangle);
  colour->SetColour(5);
  EXPECT_EQ(colour->Colour(), 3005);
  EXPECT_TRUE(triangle->IsAKindOf("TestPolygon"));
  EXPECT_FALSE(triangle->IsAKindOf("TestUnknownType"));
  EXPECT_FALSE(QORMake<TestThing>("TestPolygon")->IsAKindOf("TestTriangle"));
}

TEST(ObjectModel, AConditionIsAskedAtEveryQuery) {
  auto polygon = QORMake<TestThing>("TestPolygon");
  secretOpen = 0;
  conditionCalls = 0;
  EXPECT_FALSE(As<ITestSecret>(polygon));
  secretOpen = 1;
  EXPECT_EQ(As<ITestSecret>(polygon)->Secret(), 42);
  secretOpen = 0;
  EXPECT_FALSE(As<ITestSecret>(polygon));
  EXPECT_EQ(conditionCalls, 3);
}

// A type with its own binding of an interface that its parent type binds too asks its own first, and the
// parent's when its own refuses; the parent's objects never ask the derived type's.
TEST(ObjectModel, WhereTheMostDerivedBindingRefusesTheOneBelowItAnswers) {
  auto square = QORMake<TestThing>("TestSquare");
  auto polygon = QORMake<TestThing>("TestPolygon");
  struct Case {
    int square, polygon;
    int squareAnswer, polygonAnswer;  // 0: no answer
  };
  for (const Case& c : {Case{1, 1, 4, 42}, Case{0, 1, 42, 42}, Case{1, 0, 4, 0}, Case{0, 0, 0, 0}}) {
    squareOpen = c.square;
    secretOpen = c.polygon;
    const auto ofSquare = As<ITestSecret>(square), ofPolygon = As<ITestSecret>(polygon);
    EXPECT_EQ(ofSquare ? ofSquare->Secret() : 0, c.squareAnswer) << c.square << c.polygon;
    EXPECT_EQ(ofPolygon ? ofPolygon->Secret() : 0, c.polygonAnswer) << c.square << c.polygon;
  }
  squareOpen = secretOpen = 0;
}

// Objects of one type whose extensions were made in different orders, or grew after a first query, each
// reach their own extension, and a query that fails or that an answer drops leaves the counts as they were.
TEST(ObjectModel, EachObjectReachesItsOwnExtensionWhateverTheOrderTheyWereMadeIn) {
  auto first = QORMake<TestThing>("TestPolygon");
  auto second = QORMake<TestThing>("TestPolygon");
  auto triangle = QORMake<TestThing>("TestTriangle");
  secretOpen = 1;
  As<ITestColour>(first)->SetColour(1);  // colour, then the secret
  EXPECT_EQ(As<ITestSecret>(first)->Secret(), 42);
  EXPECT_EQ(As<ITestSecret>(second)->Secret(), 42);  // the secret, then colour
  As<ITestColour>(second)->SetColour(2);
  As<ITestColour>(triangle)->SetColour(3);
  secretOpen = 0;
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(As<ITestColour>(second)->Colour(), 2);
    EXPECT_EQ(As<ITestColour>(first)->Colour(), 1);
    EXPECT_EQ(As<ITestColour>(triangle)->Colour(), 3003) << "a type below has its own extension";
    EXPECT_EQ(As<ITestColour>(second)->Colour(), 2);
    EXPECT_FALSE(As<ITestSecret>(first)) << "a closed condition refuses even where the extension exists";
    EXPECT_FALSE(As<ITestColour>(QORMake<TestThing>())) << "a type the extension does not extend";
  }
  // A later object, made where an earlier one may have stood, starts without extensions.
  first.Reset();
  auto later = QORMake<TestThing>("TestPolygon");
  EXPECT_EQ(As<ITestColour>(later)->Colour(), 0);
  EXPECT_EQ(As<ITestColour>(second)->Colour(), 2);
  for (const auto* object : {later.Get(), second.Get(), triangle.Get()})
    EXPECT_EQ(object->GetReferenceCount(), 1) << "each answer dropped gave its reference back";
}

TEST(ObjectModel, ObjectsAreMadeByNameWhenCreatable) {
  void* answer = nullptr;
  ASSERT_EQ(QORInstantiateComponent("TestThing", ITestShape::IID(), &answer), S_OK);
  auto shape = ITestShape_var::Adopt(static_cast<ITestShape*>(answer));
  EXPECT_EQ(shape->Sides(), 4);
  EXPECT_FALSE(QORCreateInstance<ITestShape>("TestColourExt"));
  EXPECT_FALSE(QORCreateInstance<ITestShape>("NoSuchClass"));
}

TEST(ObjectModel, AnExtensionMadeByNameExtendsAnObjectOfTheTypeItExtends) {
  const auto service = QORCreateInstance<ITestService>("TestServiceExt");
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Calls(), 1);
  EXPECT_TRUE(service->IsAKindOf("TestServices"));
  const auto secret = As<ITestSecret>(service);
  ASSERT_TRUE(secret);
  EXPECT_EQ(secret->Secret(), 1) << "its other interface reaches the same extension";
  EXPECT_NE(QORCreateInstance<ITestService>("TestServiceExt")->Calls(), 2) << "each one made is new";
}

TEST(ObjectModel, DelegatesAnswerWhatTheObjectDoesNot) {
  auto object = QORMake<TestThing>();
  auto delegate = QORMake<TestThing>("TestPolygon");
  EXPECT_FALSE(As<ITestColour>(object));
  EXPECT_EQ(object->AddDelegatedInterface(delegate.Get()), 0);
  EXPECT_EQ(object->AddDelegatedInterface(delegate.Get()), 1);
  EXPECT_TRUE(As<ITestColour>(object));
  EXPECT_EQ(object->ListDelegatedInterface().Size(), 1);
  EXPECT_EQ(object->RemoveDelegatedInterface(delegate.Get(), 0), 0);
  EXPECT_EQ(object->RemoveDelegatedInterface(delegate.Get(), 0), 1);
  EXPECT_FALSE(As<ITestColour>(object));
}

TEST(ObjectModel, AnInterfaceAskedByNameGivesTheObjectThatAnswersIt) {
  // The interface sits apart from the object's identity (a virtual base), so an answer by name is held
  // as the answering object, never as the interface pointer read as an object.
  auto polygon = QORMake<TestThing>("TestPolygon");
  void* raw = nullptr;
  ASSERT_EQ(polygon->QueryInterface("ITestColour", &raw), S_OK);
  auto colour = QORHandle<ITestColour>::Adopt(static_cast<ITestColour*>(raw));
  EXPECT_NE(static_cast<void*>(colour.Get()), static_cast<void*>(polygon.Get()));
  colour.Reset();
  {
    const QORBaseUnknown_var answerer = QORQueryAnswerer(polygon.Get(), "ITestColour");
    ASSERT_TRUE(answerer);
    EXPECT_EQ(answerer.Get(), polygon.Get());
    EXPECT_EQ(polygon->GetReferenceCount(), 2);
    EXPECT_EQ(As<ITestColour>(answerer)->Colour(), 0);
  }
  EXPECT_EQ(polygon->GetReferenceCount(), 1);
  EXPECT_FALSE(QORQueryAnswerer(polygon.Get(), "ITestSecretNeverDeclared"));
  EXPECT_FALSE(QORQueryAnswerer(nullptr, "ITestColour"));

  // A delegate that answers in its place is the answerer, and holds the reference.
  auto object = QORMake<TestThing>();
  auto delegate = QORMake<TestThing>("TestPolygon");
  ASSERT_EQ(object->AddDelegatedInterface(delegate.Get()), 0);
  const std::int32_t before = delegate->GetReferenceCount();
  {
    const QORBaseUnknown_var answerer = QORQueryAnswerer(object.Get(), "ITestColour");
    EXPECT_EQ(answerer.Get(), delegate.Get());
    EXPECT_EQ(delegate->GetReferenceCount(), before + 1);
  }
  EXPECT_EQ(delegate->GetReferenceCount(), before);
  EXPECT_EQ(QORQueryAnswerer(object.Get(), "ITestShape").Get(), object.Get());
}

TEST(ObjectModel, WhetherAnObjectAnswersLeavesItsCountAndItsDelegatesCount) {
  auto object = QORMake<TestThing>();
  auto delegate = QORMake<TestThing>("TestPolygon");
  ASSERT_EQ(object->AddDelegatedInterface(delegate.Get()), 0);
  const std::int32_t objectCount = object->GetReferenceCount();
  const std::int32_t delegateCount = delegate->GetReferenceCount();
  EXPECT_TRUE(Answers(object.Get(), ITestColour::IID())) << "through its delegate";
  EXPECT_TRUE(Answers(object.Get(), "ITestColour"));
  EXPECT_TRUE(Answers(object.Get(), ITestShape::IID())) << "itself";
  EXPECT_EQ(QORQueryAnswerer(object.Get(), ITestColour::IID()).Get(), delegate.Get());
  EXPECT_EQ(object->GetReferenceCount(), objectCount);
  EXPECT_EQ(delegate->GetReferenceCount(), delegateCount);
  EXPECT_FALSE(Answers(object.Get(), ITestSecret::IID()));
  EXPECT_FALSE(Answers(object.Get(), QORIID()));
  EXPECT_FALSE(Answers(nullptr, ITestShape::IID()));
}

/// A counted class that answers no interface of its own, as a geometry does.
class TestPlainGeometry : public QORBaseUnknown {
  QOR_CLASS(TestPlainGeometry);
};
QOR_REGISTER(TestPlainGeometry);

/// A class of such a class, as a curve is a geometry.
class TestPlainCurve : public TestPlainGeometry {
  QOR_CLASS(TestPlainCurve);
};
QOR_REGISTER(TestPlainCurve).Base("TestPlainGeometry");

int freedNotes = 0;

/// A note attached to an object; counts its own end.
class TestNote : public QORBaseUnknown {
  QOR_CLASS(TestNote);

 public:
  ~TestNote() override { ++freedNotes; }
};
QOR_REGISTER(TestNote);

/// Attaches a note to itself, and takes a weak reference to itself, while it is being destroyed.
class TestLateAttacher : public QORBaseUnknown {
  QOR_CLASS(TestLateAttacher);

 public:
  ~TestLateAttacher() override {
    static const int key = 0;
    SetAttachment(&key, QORMake<TestNote>().Get());
    weak = GetComponentWeakRef();
  }
  static inline QORWeakRef<QORBaseUnknown> weak;
};
QOR_REGISTER(TestLateAttacher);

TEST(ObjectModel, WhatAnObjectAttachesWhileItIsDestroyedGoesWithIt) {
  static const int key = 0;
  freedNotes = 0;
  auto object = QORMake<TestLateAttacher>();
  object->SetAttachment(&key, QORMake<TestNote>().Get());
  object = nullptr;
  EXPECT_EQ(freedNotes, 2);
  EXPECT_FALSE(TestLateAttacher::weak.IsAlive());
}

TEST(ObjectModel, AClassWithoutAnInterfaceIsFoundAmongTheDelegates) {
  auto object = QORMake<TestThing>();
  auto geometry = QORMake<TestPlainGeometry>();
  EXPECT_FALSE(As<TestPlainGeometry>(object));
  ASSERT_EQ(object->AddDelegatedInterface(geometry.Get()), 0);
  EXPECT_EQ(As<TestPlainGeometry>(object).Get(), geometry.Get());
  EXPECT_EQ(object->GetDelegateCount(), 1);
  EXPECT_EQ(object->GetDelegate(2), nullptr);
  ASSERT_EQ(object->RemoveDelegatedInterface(geometry.Get(), 0), 0);
  EXPECT_FALSE(As<TestPlainGeometry>(object));
}

TEST(ObjectModel, AClassAskedByNameGivesTheObjectOrTheDelegateOfThatClass) {
  auto curve = QORMake<TestPlainCurve>();
  auto geometry = QORMake<TestPlainGeometry>();
  EXPECT_EQ(QORQueryAnswerer(curve.Get(), "TestPlainCurve").Get(), curve.Get());
  EXPECT_EQ(QORQueryAnswerer(curve.Get(), "TestPlainGeometry").Get(), curve.Get()) << "a curve is a geometry";
  EXPECT_FALSE(QORQueryAnswerer(geometry.Get(), "TestPlainCurve")) << "not every geometry is a curve";
  EXPECT_FALSE(QORQueryAnswerer(curve.Get(), "TestThing"));
  EXPECT_FALSE(QORQueryAnswerer(curve.Get(), "TestNoSuchClass"));
  EXPECT_FALSE(QORQueryAnswerer(curve.Get(), nullptr));

  auto object = QORMake<TestThing>();
  ASSERT_EQ(object->AddDelegatedInterface(curve.Get()), 0);
  const std::int32_t before = curve->GetReferenceCount();
  {
    const QORBaseUnknown_var answerer = QORQueryAnswerer(object.Get(), "TestPlainGeometry");
    EXPECT_EQ(answerer.Get(), curve.Get());
    EXPECT_EQ(curve->GetReferenceCount(), before + 1);
  }
  EXPECT_EQ(curve->GetReferenceCount(), before);
  EXPECT_EQ(QORQueryAnswerer(object.Get(), "TestThing").Get(), object.Get()) << "its own class before a delegate's";
}

TEST(ObjectModel, WeakReferencesGoEmptyWithTheirObject) {
  QORWeakRef<ITestColour> weak;
  {
    auto polygon = QORMake<TestThing>("TestPolygon");
    weak = QORWeakRef<ITestColour>(As<ITestColour>(polygon));
    EXPECT_TRUE(weak.Get());
  }
  EXPECT_FALSE(weak.Get());
  EXPECT_FALSE(weak.IsAlive());
}

TEST(ObjectModel, UsingAnEmptyHandleThrowsAHostError) {
  ITestShape_var empty;
  try {
    empty->Sides();
    FAIL() << "no throw";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORError"));
    EXPECT_TRUE(thrown->IsAKindOf("QORNullHandleError"));
    EXPECT_NE(thrown->GetMessageText().ConvertToChar().find("ITestShape"), std::string::npos);
  }
}

TEST(ObjectModel, ReleaseReturnsTheNewCount) {
  auto thing = QORMake<TestThing>();
  EXPECT_EQ(thing->AddRef(), 2u);
  EXPECT_EQ(thing->Release(), 1u);
}

namespace {
class ITestLate : public virtual QORBaseUnknown {
  QOR_INTERFACE(ITestLate);

 public:
  virtual int Late() = 0;
};
}  // namespace

TEST(ObjectModel, AnInterfaceFirstNamedLateLeavesEveryTableSound) {
  // Tables of a type and its parent are built, then a new interface appears and the parent is asked first.
  auto triangle = QORMake<TestThing>("TestTriangle");
  auto polygon = QORMake<TestThing>("TestPolygon");
  EXPECT_TRUE(As<ITestColour>(triangle));
  EXPECT_TRUE(As<ITestColour>(polygon));
  EXPECT_FALSE(As<ITestLate>(polygon));
  EXPECT_EQ(As<ITestColour>(triangle)->Colour(), 3000);
  EXPECT_TRUE(As<ITestShape>(triangle));
}

TEST(ObjectModel, AskedForAClassAsAnswersAsACastWould) {
  // TestThing is a class, not an interface: the dictionary has nothing to say of it.
  auto thing = QORMake<TestThing>();
  QORBaseUnknown_var base = thing;
  EXPECT_EQ(As<TestThing>(base).Get(), thing.Get());
  EXPECT_FALSE(As<TestColourExt>(base));
}

TEST(ObjectModel, ALateTypeIsAKindOfWhatItsParentIsDeclaredAsAtTheTimeOfAsking) {
  // Types that no object answers through, so that only their chain is read, asked again after each change.
  const QORLateType* child = QORLateType::Intern("TestChainChild");
  const QORLateType* first = QORLateType::Intern("TestChainFirst");
  const QORLateType* second = QORLateType::Intern("TestChainSecond");
  const QORLateType* root = QORLateType::Intern("TestChainRoot");
  QORLateType::Declare("TestChainChild", "TestChainFirst");
  EXPECT_TRUE(child->IsAKindOf(first));
  EXPECT_FALSE(child->IsAKindOf(root));
  QORLateType::Declare("TestChainFirst", "TestChainRoot");
  EXPECT_TRUE(child->IsAKindOf(root));
  QORLateType::Declare("TestChainChild", "TestChainSecond");
  EXPECT_FALSE(child->IsAKindOf(first));
  EXPECT_TRUE(child->IsAKindOf(second));
  EXPECT_EQ(child->Parent(), second);
  {
    const QORLateTypeDeclarations declared({{"TestChainSecond", "TestChainRoot"}}, "TestComponent");
    EXPECT_TRUE(child->IsAKindOf(root));
  }
  // Withdrawn with its declarations, the second type has no parent again.
  EXPECT_FALSE(child->IsAKindOf(root));
  EXPECT_EQ(second->Parent(), nullptr);
}

TEST(ObjectModel, ALateTypeIsFoundByTheNameWrittenWhereItIsAskedNow) {
  const QORLateType* first = QORLateType::Intern("TestFoundFirst");
  const QORLateType* second = QORLateType::Intern("TestFoundSecond");
  // One buffer, written over between the asks, as a caller that builds its names in place would.
  char name[32] = "TestFoundFirst";
  EXPECT_EQ(QORLateType::Find(name), first);
  std::strcpy(name, "TestFoundSecond");
  EXPECT_EQ(QORLateType::Find(name), second);
  std::strcpy(name, "TestFoundNever");
  EXPECT_EQ(QORLateType::Find(name), nullptr);
  const QORLateType* late = QORLateType::Intern("TestFoundNever");
  EXPECT_EQ(QORLateType::Find(name), late);
  std::strcpy(name, "TestFoundFirst");
  EXPECT_EQ(QORLateType::Find(name), first);
}

namespace {

/// Extensions of three components loaded one after the other, each answering its own interface on its own type.
class TestEarlyShapeExt : public ITestShape {
  QOR_CLASS(TestEarlyShapeExt);

 public:
  int Sides() override { return 5; }
};
class TestMiddleColourExt : public ITestColour {
  QOR_CLASS(TestMiddleColourExt);

 public:
  int Colour() override { return 7; }
  void SetColour(int) override {}
};
class TestLastSecretExt : public ITestSecret {
  QOR_CLASS(TestLastSecretExt);

 public:
  int Secret() override { return 9; }
};
constinit QORMetaClass earlyShapeMeta{"TestEarlyShapeExt"};
constinit QORMetaClass middleColourMeta{"TestMiddleColourExt"};
constinit QORMetaClass lastSecretMeta{"TestLastSecretExt"};

bool Supports(const char* interfaceName, const std::string& typeName) {
  return QORMetaClass::ListOfSupportedClass(interfaceName).Locate(typeName) != 0;
}

}  // namespace

const QORMetaClass* TestEarlyShapeExt::MetaObject() { return &earlyShapeMeta; }
const QORMetaClass* TestMiddleColourExt::MetaObject() { return &middleColourMeta; }
const QORMetaClass* TestLastSecretExt::MetaObject() { return &lastSecretMeta; }

TEST(ObjectModel, ComponentsLoadedAfterOneThatUnloadsKeepAnsweringWhatTheyRegistered) {
  auto early = std::make_optional<QORRegistration>(QORRegistrar<TestEarlyShapeExt>(earlyShapeMeta)
                                                       .Kind(2)
                                                       .Extends("TestUnloadEarly")
                                                       .Answers<ITestShape>()
                                                       .Component("TestEarly"));
  auto earlyTypes = std::make_optional<QORLateTypeDeclarations>(
      std::initializer_list<std::pair<const char*, const char*>>{{"TestUnloadEarlyChild", "TestUnloadEarly"}},
      "TestEarly");
  const QORRegistration middle = QORRegistrar<TestMiddleColourExt>(middleColourMeta)
                                     .Kind(2)
                                     .Extends("TestUnloadMiddle")
                                     .Answers<ITestColour>()
                                     .Component("TestMiddle");
  const QORRegistration last = QORRegistrar<TestLastSecretExt>(lastSecretMeta)
                                   .Kind(2)
                                   .Extends("TestUnloadLast", "TestUnloadMiddle")
                                   .Answers<ITestSecret>()
                                   .Component("TestLast");
  auto earlyThing = QORMake<TestThing>("TestUnloadEarly");
  auto middleThing = QORMake<TestThing>("TestUnloadMiddle");
  auto lastThing = QORMake<TestThing>("TestUnloadLast");
  ASSERT_TRUE(As<ITestShape>(earlyThing));
  EXPECT_EQ(As<ITestShape>(earlyThing)->Sides(), 5);
  EXPECT_EQ(As<ITestColour>(middleThing)->Colour(), 7);

  // The first component unloads, its late types before its classes, while the later two stay.
  earlyTypes.reset();
  early.reset();

  EXPECT_FALSE(As<ITestShape>(QORMake<TestThing>("TestUnloadEarly")));
  EXPECT_FALSE(Supports("ITestShape", "TestUnloadEarly"));
  for (int round = 0; round < 2; ++round) {  // asked once more, as a second query reads the tables built by the first
    SCOPED_TRACE(round);
    ASSERT_TRUE(As<ITestColour>(middleThing));
    EXPECT_EQ(As<ITestColour>(middleThing)->Colour(), 7);
    ASSERT_TRUE(As<ITestSecret>(middleThing));
    EXPECT_EQ(As<ITestSecret>(middleThing)->Secret(), 9);
    ASSERT_TRUE(As<ITestSecret>(lastThing));
    EXPECT_EQ(As<ITestSecret>(lastThing)->Secret(), 9);
    EXPECT_FALSE(As<ITestColour>(lastThing));
  }
  EXPECT_TRUE(Supports("ITestColour", "TestUnloadMiddle"));
  EXPECT_TRUE(Supports("ITestSecret", "TestUnloadLast"));
  EXPECT_TRUE(Supports("ITestSecret", "TestUnloadMiddle"));
  EXPECT_EQ(QORGetDictionaryCounts("TestEarly").bindings, 0);
  EXPECT_EQ(QORGetDictionaryCounts("TestMiddle").bindings, 1);
  EXPECT_EQ(QORGetDictionaryCounts("TestLast").bindings, 2);
}
