// A replace packet on one B-rep feature: what is refused before anything changes, and what a refused
// packet answers through its one-triple forms.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Workbench/Builder/Part.h"

namespace {

constexpr const char* kText = "Erreur QORMfBRepReroute::ReplacePacket;";

struct PadReferences {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Reference top, side;
  PadReferences() {
    part.Update();
    top = part.Reference(pad.FaceAt({50, 25, 20}));
    side = part.Reference(pad.FaceAt({50, 0, 10}));
  }
};

}  // namespace

TEST(ReplacePacket, PacketsThatDoNotHoldTogetherAreRefusedBeforeAnythingChanges) {
  PadReferences part;
  const auto brep = As<QORIMfBRep>(part.top.Spec());
  const QORBaseUnknown_var one = part.side.Spec();
  struct Case {
    const char* what;
    QORIMfBRep_var brep;
    QORListValQORUnicodeString roles;
    QORListValQORBaseUnknown_var olds, news;
  };
  const Case cases[] = {
      {"no B-rep feature", QORIMfBRep_var(), {QORUnicodeString("label")}, {one}, {one}},
      {"no triple", brep, {}, {}, {}},
      {"fewer old elements", brep, {QORUnicodeString("label"), QORUnicodeString("Support")}, {one}, {one, one}},
      {"fewer new elements", brep, {QORUnicodeString("label")}, {one}, {}},
  };
  for (const Case& entry : cases) {
    QORBreadcrumbRecorder recorder;
    QORRawCollint results{42};
    QORListValQORUnicodeString messages{QORUnicodeString("kept")};
    EXPECT_EQ(QORMfBRepReroute::ReplacePacket(entry.brep, entry.roles, entry.olds, entry.news, results, messages),
              E_FAIL)
        << entry.what;
    EXPECT_TRUE(recorder.Has(9101, kText)) << entry.what;
    EXPECT_EQ(results, QORRawCollint{42}) << entry.what;
    EXPECT_EQ(messages.Size(), 1) << entry.what;
  }
  EXPECT_EQ(part.top.Spec()->IsUpToDate(QORBaseUnknown_var()), 1) << "the feature was not touched";
}

TEST(ReplacePacket, APacketTheCheckRefusesFailsAndItsOneTripleFormsSaySo) {
  PadReferences part;
  const auto brep = As<QORIMfBRep>(part.top.Spec());
  const QORListValQORUnicodeString roles{QORUnicodeString("label")};
  // A solid stands for no one access, so the check cannot make the triple an access triple.
  const QORListValQORBaseUnknown_var olds{part.pad.Spec()};
  const QORListValQORBaseUnknown_var news{part.side.Spec()};
  QORBreadcrumbRecorder recorder;
  QORRawCollint results{42};
  QORListValQORUnicodeString messages;
  EXPECT_EQ(QORMfBRepReroute::ReplacePacket(brep, roles, olds, news, results, messages), E_FAIL);
  EXPECT_TRUE(recorder.Has(9003, "Erreur QORMfRerouteServices::CheckAndModifyPackets;"));
  EXPECT_TRUE(recorder.Has(9103, kText));
  EXPECT_TRUE(results.IsEmpty()) << "emptied once the packet is taken";
  EXPECT_EQ(part.top.Spec()->IsUpToDate(QORBaseUnknown_var()), 0) << "a packet taken marks its feature for update";
  EXPECT_EQ(QORMfBRepReroute::RerouteLabel(brep, olds[1], news[1]), 1);
  // The label fails (1); the support goes from the pad to what the new element gives in the same view (1).
  const QORISpecObject_var before = brep->GetSupport();
  EXPECT_EQ(QORMfBRepReroute::Replace(brep, olds[1], news[1]), 2);
  EXPECT_NE(brep->GetSupport(), before);
}
