// What a replace packet does before a B-rep feature takes it, and how the "Support" of a B-rep feature
// moves from the element it stood on to the replacing one.

#include <gtest/gtest.h>

#include "Host/Modeler/QORIGeometricalElement.h"
#include "Host/Modeler/QORIMfBRep.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr const char* kCheckText = "Erreur QORMfRerouteServices::CheckAndModifyPackets;";

QORBaseUnknown_var Unknown(const QORISpecObject_var& feature) { return QORBaseUnknown_var(feature.Get()); }
QORBaseUnknown_var Decode(const Workbench::Element& element) {
  return QORBaseUnknown_var(
      QORBRepDecode(As<QORCell>(element.cell), As<QORIGeometricalElement>(element.feature)).Get());
}

/// Two lines, a point, and a reference on the first line's edge resolved on the line itself.
struct TwoLines {
  Workbench::Part part;
  Workbench::Feature line = part.Line({0, 0, 0}, {10, 0, 0});
  Workbench::Feature otherLine = part.Line({0, 10, 0}, {10, 10, 0});
  Workbench::Feature point = part.Point({1, 2, 3});
  Workbench::Reference edge;
  TwoLines() {
    part.Update();
    edge = part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
  }
  QORBaseUnknown_var LineEdge() const { return Decode(line.EdgeAt({5, 0, 0})); }
  QORBaseUnknown_var OtherEdge() const { return Decode(otherLine.EdgeAt({5, 10, 0})); }
  QORIMfBRep_var Brep() const { return As<QORIMfBRep>(edge.Spec()); }
};

struct Cleaned {
  int answer;
  QORListValQORBaseUnknown_var olds, news;
  QORListValQORUnicodeString roles;
};
Cleaned Check(const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
              const QORIMfBRep_var& brep = {}) {
  Cleaned cleaned;
  QORListValQORUnicodeString roles;
  for (int index = 1; index <= olds.Size(); ++index) roles.Append(QORUnicodeString(index == 1 ? "label" : "Support"));
  cleaned.olds.Append(QORBaseUnknown_var());  // the outputs are emptied first
  cleaned.answer =
      QORMfRerouteServices::CheckAndModifyPackets(olds, news, roles, cleaned.olds, cleaned.news, cleaned.roles, brep);
  return cleaned;
}

}  // namespace

TEST(PacketCheck, APacketThatChangesNothingHasNothingToReroute) {
  TwoLines part;
  const Cleaned same = Check({part.LineEdge()}, {part.LineEdge()});
  EXPECT_EQ(same.answer, 2);
  EXPECT_TRUE(same.olds.IsEmpty() && same.news.IsEmpty() && same.roles.IsEmpty());
  // The line used as a selection is its one edge.
  EXPECT_EQ(Check({part.LineEdge()}, {Unknown(part.line.Spec())}).answer, 2);
}

TEST(PacketCheck, AFeatureUsedAsASelectionBecomesItsAccessOnlyInTheFirstChangingTriple) {
  TwoLines part;
  const Cleaned cleaned =
      Check({part.LineEdge(), part.OtherEdge()}, {Unknown(part.otherLine.Spec()), Unknown(part.line.Spec())});
  ASSERT_EQ(cleaned.answer, 1);
  ASSERT_EQ(cleaned.news.Size(), 1) << "the second triple's new element is a feature: dropped";
  const auto access = As<QORIBRepAccess>(cleaned.news[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetFeature(), part.otherLine.Spec());
  EXPECT_EQ(cleaned.roles, QORListValQORUnicodeString{QORUnicodeString("label")});
}

TEST(PacketCheck, AnOldElementAlreadyReroutedIsNotReroutedTwice) {
  TwoLines part;
  // The second old element is the first new one: rerouting it again would undo the first triple.
  const Cleaned cleaned = Check({part.LineEdge(), part.OtherEdge()}, {part.OtherEdge(), part.LineEdge()});
  ASSERT_EQ(cleaned.answer, 1);
  EXPECT_EQ(cleaned.olds.Size(), 1);
  EXPECT_EQ(QORMfRerouteServices::CheckPacketConsistency({part.LineEdge(), part.OtherEdge()},
                                                         {part.OtherEdge(), part.LineEdge()}),
            0);
  EXPECT_EQ(QORMfRerouteServices::CheckPacketConsistency({part.LineEdge(), part.OtherEdge()},
                                                         {part.OtherEdge(), part.OtherEdge()}),
            1);
}

TEST(PacketCheck, PacketsThatCannotBeCleanedAreRefusedWithTheirOutputsEmptied) {
  TwoLines part;
  struct Case {
    const char* what;
    QORListValQORBaseUnknown_var olds, news;
    int code;
  };
  const Case cases[] = {
      {"unequal lists", {part.LineEdge()}, {}, 9001},
      {"no triple", {}, {}, 9001},
      {"a null old element", {QORBaseUnknown_var()}, {part.OtherEdge()}, 90011},
      {"a null new element", {part.LineEdge()}, {QORBaseUnknown_var()}, 90012},
      {"an old solid stands for no access", {Unknown(part.part.MainBody())}, {part.OtherEdge()}, 9003},
  };
  for (const Case& entry : cases) {
    QORBreadcrumbRecorder recorder;
    const Cleaned cleaned = Check(entry.olds, entry.news);
    EXPECT_EQ(cleaned.answer, 0) << entry.what;
    EXPECT_TRUE(cleaned.olds.IsEmpty()) << entry.what;
    EXPECT_TRUE(recorder.Has(entry.code, kCheckText)) << entry.what;
  }
}

TEST(CompareSelections, AccessesOfOneElementAreTheSameAndNullsUndecided) {
  TwoLines part;
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(part.LineEdge(), part.LineEdge(), 5), 1);
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(part.LineEdge(), part.OtherEdge(), 5), 0);
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(Unknown(part.edge.Spec()), part.LineEdge(), 5), 1)
      << "the reference names the line's edge";
  EXPECT_EQ(QORMfRerouteServices::CompareSelections(QORBaseUnknown_var(), part.LineEdge(), 5), -1);
  EXPECT_TRUE(QORMfRerouteServices::HaveSameSelectors(As<QORIBRepAccess>(part.LineEdge()),
                                                      As<QORIBRepAccess>(part.LineEdge())));
  EXPECT_FALSE(QORMfRerouteServices::HaveSameSelectors(As<QORIBRepAccess>(part.LineEdge()), QORIBRepAccess_var()));
}

TEST(SupportReroute, TheSupportMovesFromTheOldFeatureToTheNewOne) {
  TwoLines part;
  QORIMfBRep_var brep = part.Brep();
  QORISpecObject_var before, after;
  EXPECT_EQ(QORMfRerouteUtils::InternalRerouteSupport(brep, Unknown(part.line.Spec()), Unknown(part.otherLine.Spec()),
                                                      before, after),
            1);
  EXPECT_EQ(before, part.line.Spec());
  EXPECT_EQ(after, part.otherLine.Spec());
  EXPECT_EQ(brep->GetSupport(), part.otherLine.Spec());
}

TEST(SupportReroute, AnOldElementTheSupportDoesNotStandOnChangesNothing) {
  TwoLines part;
  QORIMfBRep_var brep = part.Brep();
  QORISpecObject_var before = part.point.Spec(), after = part.point.Spec();
  // The point is not the reference's support nor gives it in any view.
  EXPECT_EQ(QORMfRerouteUtils::InternalRerouteSupport(brep, Unknown(part.point.Spec()), Unknown(part.otherLine.Spec()),
                                                      before, after),
            0);
  EXPECT_EQ(before, part.point.Spec()) << "the outputs are written only on success";
  EXPECT_EQ(brep->GetSupport(), part.line.Spec());
  QORIMfBRep_var none;
  EXPECT_EQ(QORMfRerouteUtils::RerouteSupport(none, Unknown(part.line.Spec()), Unknown(part.otherLine.Spec())), 0);
  EXPECT_EQ(QORMfRerouteUtils::RerouteSupport(brep, QORBaseUnknown_var(), Unknown(part.otherLine.Spec())), 0);
}

TEST(BuildEtiquette, AFeatureThatIsNeitherAPrismNorASplitLeavesTheLabel) {
  TwoLines part;
  QORUnicodeString label(L"kept");
  QORBreadcrumbRecorder recorder;
  QORMfRerouteUtils::BuildEtiquette(part.line.Spec(), QORUnicodeString(L"Profile"), QORUnicodeString(L"Line.1"), label);
  EXPECT_EQ(label, QORUnicodeString(L"kept"));
  EXPECT_FALSE(recorder.Has(9199));
  QORMfRerouteUtils::BuildEtiquette(QORISpecObject_var(), QORUnicodeString(), QORUnicodeString(), label);
  EXPECT_TRUE(recorder.Has(9101, "Erreur QORMfRerouteUtils::BuildEtiquette;"));
}
