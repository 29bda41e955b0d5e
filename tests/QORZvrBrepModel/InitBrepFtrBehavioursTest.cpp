// The behaviours the feature modeler asks of new B-rep features: contract features build their delegates, and,
// with "SPECLIST_AS_ARRAY_ON", the supports and limits that their element descriptions point at keep their
// "_SpecList" as an array.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/QORZvrBrepModel/QORZvrInitBrepFtrBehaviours.h"
#include "tests/QORZvrBrepModel/FactoryPadDocument.h"

namespace {

// Each test builds description features, links them to targets, and wraps the top one in a B-rep
// feature with Described. Init is then expected to go from the B-rep feature to its descendants,
// from there through the support and limit attributes, and finally to switch the "_SpecList" of
// the targets, which IsArray reads back.
class InitBrepFtr : public FactoryPadDocument {
 protected:
  QORISpecObject_var Make(const char* type) {
    QORISpecObject_var made(features->CreateFeature(QORLateType::Intern(type)).Get());
    made_.Append(made);
    return made;
  }
  /// A support or limit, with its list of specifications.
  QORISpecObject_var Target() {
    QORISpecObject_var target = Make("QORSpecObject");
    // The list must exist on the target before a test runs, since IsArray asks for the mode
    // through this attribute's key.
    target->AddAttribute("_SpecList", QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
    return target;
  }
  static void Link(const QORISpecObject_var& from, const char* name, const QORISpecObject_var& to) {
    const auto access = As<QORISpecAttrAccess>(from);
    QORISpecAttrKey_var key = access->GetAttrKey(name);
    // The attribute is added only if the feature does not have it yet. A key fetched before the
    // addition is null, so it has to be fetched again afterwards.
    if (!key) {
      from->AddAttribute(name, QORAttr::Specobject, QORAttr::Neutral);
      key = access->GetAttrKey(name);
    }
    access->SetSpecObject(key, to.Get());
  }
  static void LinkAll(const QORISpecObject_var& from, const char* name, std::initializer_list<QORISpecObject_var> to) {
    // Unlike Link, this adds the attribute without looking for it first, so it is meant for a name
    // the feature does not have yet.
    from->AddAttribute(name, QORAttr::List, QORAttr::Specobject, QORAttr::Neutral);
    const auto access = As<QORISpecAttrAccess>(from);
    for (const QORISpecObject_var& target : to) access->SetSpecObject(access->GetAttrKey(name), target.Get(), 0);
  }
  static bool IsArray(const QORISpecObject_var& target) {
    const auto access = As<QORISpecAttrAccess>(target);
    return QORSpecIsArrayMode(access.Get(), access->GetAttrKey("_SpecList")) == 1;
  }
  /// A B-rep feature whose element is described by the object.
  QORBaseUnknown* Described(const QORISpecObject_var& description) {
    // The B-rep feature is made as MfRSUR whatever the description is, for edges and vertices too.
    // What Init walks therefore depends on the type of the appended description and not on this
    // one.
    const QORISpecObject_var brep = MakeFeature(MfRSUR);
    made_.Append(brep);
    EXPECT_TRUE(As<QORIMfBRep>(brep));
    EXPECT_EQ(As<QORIDescendants>(brep)->Append(description), S_OK);
    return brep.Get();
  }
  QORIContainer_var Container() const { return As<QORIContainer>(features); }
  HRESULT Init(std::initializer_list<QORBaseUnknown*> objects) {
    // The sequence holds plain pointers, null ones included, so the caller must keep the objects
    // alive during the call.
    return QORZvrInitLocFeatBehaviour(Container(), _SEQUENCE_QORBaseUnknown_ptr(objects));
  }

  // Keeps a reference to the features made by Make and Described. Described returns a plain
  // pointer after its local handle has ended, and this list is what still holds the object for the
  // test.
  QORListValQORISpecObject_var made_;
};

}  // namespace

TEST_F(InitBrepFtr, WithoutTheSwitchNothingChanges) {
  // The switch is an environment variable and so belongs to the whole process. A process of its
  // own keeps the setting from reaching other tests.
  QOR_TEST_IN_OWN_PROCESS();
  unsetenv("SPECLIST_AS_ARRAY_ON");
  const QORISpecObject_var support = Target();
  const QORISpecObject_var face = Make("BrpRsur");
  Link(face, "_Support", support);
  // With the switch off even a null container gives S_OK, because there is nothing to do. The next
  // test shows the same argument refused once the switch is on.
  EXPECT_EQ(QORZvrInitLocFeatBehaviour(QORIContainer_var(), {Described(face)}), S_OK);
  EXPECT_EQ(Init({Described(face)}), S_OK);
  EXPECT_FALSE(IsArray(support));
}

TEST_F(InitBrepFtr, AFaceSwitchesItsSupportAndLimits) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SPECLIST_AS_ARRAY_ON", "1", 1);
  const QORISpecObject_var support = Target(), first = Target(), second = Target();
  const QORISpecObject_var face = Make("BrpRsur");
  Link(face, "_Support", support);
  LinkAll(face, "_Limits", {first, second});
  // A null container is refused before anything changes, which is why the support is still no
  // array on the next line.
  EXPECT_EQ(QORZvrInitLocFeatBehaviour(QORIContainer_var(), {Described(face)}), E_FAIL);
  EXPECT_FALSE(IsArray(support));
  EXPECT_EQ(Init({Described(face)}), S_OK);
  EXPECT_TRUE(IsArray(support));
  EXPECT_TRUE(IsArray(first));
  EXPECT_TRUE(IsArray(second));
}

TEST_F(InitBrepFtr, AnIntersectionEdgeWalksItsSupportFacesThenSwitchesItsLimits) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SPECLIST_AS_ARRAY_ON", "1", 1);
  const QORISpecObject_var leftSupport = Target(), rightSupport = Target(), begin = Target(), end = Target();
  const QORISpecObject_var left = Make("BrpRsur"), right = Make("BrpRsur");
  Link(left, "_Support", leftSupport);
  Link(right, "_Support", rightSupport);
  // The edge reaches its supports in two steps: its left and right supports are faces, and the
  // switched targets are the supports of those faces. Its begin and end limits are targets
  // themselves and are switched directly.
  const QORISpecObject_var edge = Make("BrpIRedge");
  Link(edge, "_LeftSupport", left);
  Link(edge, "_RightSupport", right);
  LinkAll(edge, "_BeginLimits", {begin});
  LinkAll(edge, "_EndLimits", {end});
  // Another kind of description is left alone, and so is a feature that is no B-rep feature.
  const QORISpecObject_var untouched = Target();
  const QORISpecObject_var other = Make("QORSpecObject");
  Link(other, "_Support", untouched);
  QORISpecObject_var plain = Make("QORSpecObject");
  ASSERT_EQ(As<QORIDescendants>(plain)->Append(Make("BrpRsur")), S_OK);

  QORBaseUnknown* brep = Described(edge);
  // The same B-rep feature now has two descriptions, the edge and a plain object. The plain one
  // has a "_Support" as well, so it must be passed over by its type and not for lack of the
  // attribute.
  ASSERT_EQ(As<QORIDescendants>(QORBaseUnknown_var(brep))->Append(other), S_OK);
  // The feature that is no B-rep feature and the null entry come first. They are skipped without
  // failing the call, and the entry after them is still handled.
  EXPECT_EQ(Init({plain.Get(), nullptr, brep}), S_OK);
  for (const QORISpecObject_var& target : {leftSupport, rightSupport, begin, end}) EXPECT_TRUE(IsArray(target));
  EXPECT_FALSE(IsArray(untouched));
}

TEST_F(InitBrepFtr, AVertexWalksEachOfItsSupports) {
  QOR_TEST_IN_OWN_PROCESS();
  setenv("SPECLIST_AS_ARRAY_ON", "1", 1);
  const QORISpecObject_var first = Target(), second = Target(), limit = Target();
  const QORISpecObject_var face = Make("BrpRsur"), wire = Make("BrpWire");
  Link(face, "_Support", first);
  Link(wire, "_Support", second);
  // The vertex has one face and one wire as supports. The limit hangs on the wire, so it is
  // reached only if the walk handles the wire's limits as well as its support.
  LinkAll(wire, "_EndLimits", {limit});
  const QORISpecObject_var vertex = Make("BrpVertex");
  LinkAll(vertex, "_Supports", {face, wire});
  EXPECT_EQ(Init({Described(vertex)}), S_OK);
  EXPECT_TRUE(IsArray(first));
  EXPECT_TRUE(IsArray(second));
  EXPECT_TRUE(IsArray(limit));
}

TEST_F(InitBrepFtr, TheDelegateStepAnswersTheStatusOfItsLastStep) {
  QORBaseUnknown* brep = Described(Make("BrpRsur"));
  const QORISpecObject_var plain = Make("QORSpecObject");
  // A null container and an empty list are both answered with E_FAIL. The check further down that
  // noDelegate differs from E_FAIL keeps these argument errors apart from an object that lacks the
  // interface.
  EXPECT_EQ(QORZvrInitBrepFtrDelegate(QORIContainer_var(), {brep}), E_FAIL);
  EXPECT_EQ(QORZvrInitBrepFtrDelegate(Container(), {}), E_FAIL);
  // A B-rep feature without contract refuses the delegate access; a plain feature refuses even the B-rep one.
  const HRESULT noDelegate = QORZvrInitBrepFtrDelegate(Container(), {brep});
  EXPECT_TRUE(FAILED(noDelegate));
  EXPECT_NE(noDelegate, E_FAIL);
  // After the B-rep feature come a plain feature and a null entry. The status is the same as for
  // the B-rep feature alone, so neither of them turns it into success or into E_FAIL.
  EXPECT_EQ(QORZvrInitBrepFtrDelegate(Container(), {brep, plain.Get(), nullptr}), noDelegate);
}
