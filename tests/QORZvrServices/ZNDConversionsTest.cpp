// The list conversions of the public interfaces, on the cells and features of a padded rectangle.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// A part with one pad of 100 by 50 by 20, whose result body supplies the cells; the accessors
// index the cell lists from 1.
struct Pad {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // Needs part and pad initialized before it, because Updated() has to update the part before it
  // asks the pad for its result.
  QORBody_var body = Updated();
  QORBody_var Updated() {
    part.Update();
    return pad.Result();
  }
  QORCell* Face() const { return body->GetAllCells(2)[1]; }
  QORCell* Edge() const { return body->GetAllCells(1)[1]; }
};

}  // namespace

TEST(ZNDConversions, CellsBecomeFacesThatHoldTheirOwnReference) {
  Pad pad;
  const QORCell_var first(pad.body->GetAllCells(2)[1]), second(pad.body->GetAllCells(2)[2]);
  // The edge stands between two faces on purpose: it is a cell but no face, so its conversion
  // yields an empty entry whose place in the output can be checked.
  const QORListValQORCell_var cells{first, QORCell_var(pad.Edge()), second};
  const QORFace_var firstFace = As<QORFace>(first), secondFace = As<QORFace>(second);
  // Only the value 1 keeps the empty entries.
  const struct {
    int keepNulls;
    QORListValQORFace_var expected;
  } cases[] = {
      {0, {firstFace, secondFace}},
      {1, {firstFace, QORFace_var(), secondFace}},
      {2, {firstFace, secondFace}},
  };
  // Taken after the handles and the input list already hold the cell, so any further difference
  // comes from the output list alone.
  const auto before = first->GetReferenceCount();
  for (const auto& [keepNulls, expected] : cases) {
    {
      // The inner scope ends the life of the output list, so the count must rise by one inside it
      // and be back at its start value after it.
      QORListValQORFace_var faces;
      EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(cells, faces, keepNulls), S_OK);
      EXPECT_EQ(faces, expected) << keepNulls;
      EXPECT_EQ(first->GetReferenceCount(), before + 1);
    }
    EXPECT_EQ(first->GetReferenceCount(), before);
  }
}

TEST(ZNDConversions, AnEmptyInputAppendsNothingAndAnswersFalse) {
  for (int keepNulls : {0, 1}) {
    // Holds one entry beforehand, so the size of 1 checked below shows that an empty input neither
    // adds to the output nor clears it.
    QORListValQORBaseUnknown_var kept{QORMake<QORBaseUnknown>()};
    EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(QORListPtrQORCell(), kept, keepNulls), S_FALSE);
    QORListValQORISpecObject_var features;
    EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(QORListValQORBaseUnknown_var(), features, keepNulls),
              S_FALSE);
    EXPECT_EQ(kept.Size(), 1);
    EXPECT_TRUE(features.IsEmpty());
  }
}

TEST(ZNDConversions, HandleListsKeepTheirOrderAfterWhatTheOutputHeld) {
  Pad pad;
  const QORBaseUnknown_var body(pad.part.MainBody());
  const QORBaseUnknown_var feature(pad.pad.Spec());
  const QORBaseUnknown_var foreign = QORMake<QORBaseUnknown>();
  // Four entries cover the outcomes: two features that convert, an empty handle, and an object
  // that is no feature.
  const QORListValQORBaseUnknown_var input{body, QORBaseUnknown_var(), feature, foreign};

  // The output starts with the part feature, so the expected three entries show that the
  // conversion appends the body and the pad behind it.
  QORListValQORISpecObject_var features{pad.part.PartFeature()};
  // Has to exist before the conversion so that the report about the foreign entry is recorded.
  QORBreadcrumbRecorder trail;
  EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(input, features, 0), S_OK);
  EXPECT_EQ(features, (QORListValQORISpecObject_var{pad.part.PartFeature(), pad.part.MainBody(), pad.pad.Spec()}));
  // The foreign entry is reported; the empty one is not.
  EXPECT_EQ(trail.Count(9006), 1);
  EXPECT_TRUE(trail.Has(9006, "QORZvrZNDConversionsServices::ConvertListForZND"));

  QORListValQORBaseUnknown_var back;
  EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(features, back, 1), S_OK);
  EXPECT_EQ(back, (QORListValQORBaseUnknown_var{pad.part.PartFeature(), body, feature}));

  QORListValQORIZviUseMfBRep_var brep;
  EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(features, brep, 1), S_OK);
  // None of the three features answers this interface. With keepNulls at 1 each leaves an empty
  // entry, so the output has three empty handles and the call still answers S_OK.
  EXPECT_EQ(brep, (QORListValQORIZviUseMfBRep_var(std::vector<QORIZviUseMfBRep_var>(3))));
}

TEST(ZNDConversions, ObjectsBecomeCellsFacesAndTopologies) {
  Pad pad;
  const QORBaseUnknown_var face(pad.Face()), edge(pad.Edge()), foreign = QORMake<QORBaseUnknown>();
  const QORListValQORBaseUnknown_var input{face, edge, foreign};
  // Read once the edge handle and the input list exist, so that only the three output lists below
  // can change the count.
  const auto held = pad.Edge()->GetReferenceCount();
  {
    QORListValQORCell_var cells;
    QORListValQORFace_var faces;
    QORListValQORTopology_var topologies;
    EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(input, cells, 1), S_OK);
    EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(input, faces, 0), S_OK);
    EXPECT_EQ(QORZvrZNDConversionsServices::ConvertListForZND(input, topologies, 0), S_OK);
    EXPECT_EQ(cells, (QORListValQORCell_var{QORCell_var(pad.Face()), QORCell_var(pad.Edge()), QORCell_var()}));
    EXPECT_EQ(faces, (QORListValQORFace_var{As<QORFace>(face)}));
    EXPECT_EQ(topologies, (QORListValQORTopology_var{As<QORTopology>(face), As<QORTopology>(edge)}));
    // The edge is held once by the cells and once by the topologies. The faces leave it out
    // because it is no face, hence two more references and not three.
    EXPECT_EQ(pad.Edge()->GetReferenceCount(), held + 2);
  }
  EXPECT_EQ(pad.Edge()->GetReferenceCount(), held);
}
