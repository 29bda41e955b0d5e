// The features that point at one attribute of a feature, with the roles through which they do: a link of an
// output gives none, and a ghost feature stands aside for the features that use it.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORZvrReplacePointings.h"

QOR_DECLARE_LATE_TYPES(AttributePointingsTest, {"WFSInverseLocal", "QORSpecObject"},
                       {"AttributePointingsUser", "QORSpecObject"}, {"AttributePointingsGhost", "WFSInverseLocal"},
                       {"AttributePointingsSet", "WFSTool"});

namespace {

/// The object a feature is, the one its extensions extend: the lists the answers fill hold it.
QORBaseUnknown_var IdentityOf(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature->GetImpl(0)); }

/// A feature with an output, the features that link to it through an input and an output, and a ghost
/// inside a set that links to it and that two features of the set use.
struct LinkedOutput {
  QORFeatCont_var container = QORMake<QORFeatCont>("QORFeatCont");
  QORISpecObject_var Make(const char* type) {
    return QORISpecObject_var(container->CreateFeature(QORLateType::Intern(type)).Get());
  }
  QORISpecObject_var Inside(const char* type, const QORISpecObject_var& father) {
    QORISpecObject_var made = Make(type);
    const auto access = As<QORISpecAttrAccess>(father);
    access->SetSpecObject(access->GetAttrKey("_FtrList"), made.Get(), 0);
    return made;
  }
  QORISpecObject_var Set() {
    QORISpecObject_var made = Make("AttributePointingsSet");
    made->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral);
    return made;
  }
  /// Links a new attribute of `from` to the output.
  void Link(const QORISpecObject_var& from, const char* name, int quality) {
    from->AddAttribute(name, QORAttr::Specobject, quality);
    const auto access = As<QORISpecAttrAccess>(from);
    ASSERT_EQ(access->SetLinkedAttribute(access->GetAttrKey(name), output.Get(), 0), S_OK) << name;
  }
  static void Point(const QORISpecObject_var& from, const char* name, const QORISpecObject_var& to) {
    from->AddAttribute(name, QORAttr::Specobject, QORAttr::In);
    const auto access = As<QORISpecAttrAccess>(from);
    access->SetSpecObject(access->GetAttrKey(name), to.Get());
  }
  ~LinkedOutput() { container->Close(); }

  QORISpecObject_var source = Make("AttributePointingsUser");
  QORISpecAttribute_var output;
  QORISpecObject_var plain = Make("AttributePointingsUser");
  QORISpecObject_var set = Set();
  QORISpecObject_var ghost = Inside("AttributePointingsGhost", set);
  QORISpecObject_var first = Inside("AttributePointingsUser", set);
  QORISpecObject_var second = Inside("AttributePointingsUser", set);
  QORISpecObject_var refused = Make("AttributePointingsUser");
  LinkedOutput() {
    source->AddAttribute("Result", QORAttr::Specobject, QORAttr::Out);
    output = source->GetAttribute("Result");
    Link(plain, "Input", QORAttr::In);
    Link(ghost, "Inverted", QORAttr::In);
    Point(first, "Support", ghost);
    Point(second, "Support", ghost);
    Link(refused, "Given", QORAttr::Out);
  }
};

}  // namespace

TEST(AttributePointings, AGhostStandsAsideForItsUsersAndAnOutputGivesNoPair) {
  LinkedOutput tree;
  ASSERT_TRUE(tree.output);
  QORListValQORUnicodeString roles{QORUnicodeString("Earlier")};
  QORListValQORBaseUnknown_var elements{IdentityOf(tree.source)};
  EXPECT_EQ(GetPointingFeaturesOfAttribute(tree.output, roles, elements), S_OK);
  EXPECT_EQ(roles, (QORListValQORUnicodeString{QORUnicodeString("Earlier"), QORUnicodeString("Input"),
                                               QORUnicodeString("Support"), QORUnicodeString("Support")}));
  EXPECT_EQ(elements, (QORListValQORBaseUnknown_var{IdentityOf(tree.source), IdentityOf(tree.plain),
                                                    IdentityOf(tree.first), IdentityOf(tree.second)}))
      << "the ghost gives way, at its place, to the features that use it";
}

TEST(AttributePointings, AGhostNoneUsesThroughOneNameGivesNothingAndAnAttributeNothingPointsAtNothing) {
  LinkedOutput tree;
  As<QORISpecAttrAccess>(tree.second)->UnsetAttributeValue(As<QORISpecAttrAccess>(tree.second)->GetAttrKey("Support"));
  LinkedOutput::Point(tree.second, "Direction", tree.ghost);
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var elements;
  EXPECT_EQ(GetPointingFeaturesOfAttribute(tree.output, roles, elements), S_OK);
  EXPECT_EQ(roles, QORListValQORUnicodeString{QORUnicodeString("Input")});
  EXPECT_EQ(elements, QORListValQORBaseUnknown_var{IdentityOf(tree.plain)});

  tree.plain->AddAttribute("Unlinked", QORAttr::Specobject, QORAttr::Out);
  QORISpecAttribute_var alone = tree.plain->GetAttribute("Unlinked");
  EXPECT_EQ(GetPointingFeaturesOfAttribute(alone, roles, elements), S_OK);
  EXPECT_EQ(roles.Size(), 1) << "unchanged";
  EXPECT_EQ(elements.Size(), 1);
}
