// A reference reads its label again at a build only when the label's text changed: it then resolves what the
// text it holds now names, whether another label took the old one's place, the text was rewritten in the
// same label, an undo put the old label back, or the part was saved and opened again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

using namespace WorkbenchMatchers;

namespace {

/// A block of 100 x 50 x 20 with references to its top face and to its front face.
class StoredLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    block = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    top = part.Reference(block.FaceAt({50, 25, 20}));
    front = part.Reference(block.FaceAt({50, 0, 10}));
    part.Update();
    ASSERT_THAT(top, IsFaceThrough({50, 25, 20}));
    ASSERT_THAT(front, IsFaceThrough({50, 0, 10}));
  }

  static QORMfBRep& BRepOf(const Workbench::Reference& reference) {
    return *dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(reference.Spec()).Get());
  }
  /// The spec label that the reference's feature holds.
  static QORISpecObject_var SpecLabelOf(const Workbench::Reference& reference) {
    const auto access = As<QORISpecAttrAccess>(reference.Spec());
    return access->GetSpecObject(QORKeySetKivo::GetKeyGeometricalSubElementLabel(access));
  }
  /// Writes the text into the spec label's own attribute, as an edit in place of the label would.
  static void RewriteLabel(const QORISpecObject_var& specLabel, const std::string& text) {
    const auto access = As<QORISpecAttrAccess>(specLabel);
    ASSERT_EQ(access->SetOctets(AttributeKeyOf(access, "_Label"), QOROctets(text.begin(), text.end())), S_OK);
  }
  static void Rebuild(const Workbench::Reference& reference) { BRepOf(reference).Build(); }
  /// Whether asking the reference for its selector raises the error of a text that reads as no label.
  static bool RefusesItsText(const Workbench::Reference& reference) {
    try {
      BRepOf(reference).GetSelector();
    } catch (const QORThrown& thrown) {
      const bool refused = thrown->IsAKindOf("QORReportInputError");
      thrown.Flush();
      return refused;
    }
    return false;
  }

  Workbench::Part part;
  Workbench::Feature block;
  Workbench::Reference top, front;
};

}  // namespace

TEST_F(StoredLabel, GivesWayToTheLabelThatTakesItsPlace) {
  const QORUnicodeString topLabel = BRepOf(top).GetEtiquette();
  BRepOf(top).SetEtiquette(BRepOf(front).GetEtiquette());
  Rebuild(top);
  EXPECT_THAT(top, IsFaceThrough({50, 0, 10}));

  BRepOf(top).SetEtiquette(topLabel);
  Rebuild(top);
  EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));
}

TEST_F(StoredLabel, IsReadAgainWhenItsTextIsRewrittenInTheSameLabel) {
  const QORISpecObject_var specLabel = SpecLabelOf(top);
  const std::string topText = top.Label(), frontText = front.Label();
  ASSERT_NE(topText, frontText);

  RewriteLabel(specLabel, frontText);
  Rebuild(top);
  EXPECT_THAT(top, IsFaceThrough({50, 0, 10}));

  // A text that reads as no label fails as it always did, and keeps nothing of the text before it.
  RewriteLabel(specLabel, "V.9.broken");
  EXPECT_TRUE(RefusesItsText(top));

  RewriteLabel(specLabel, topText);
  Rebuild(top);
  EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));
  EXPECT_EQ(SpecLabelOf(top).Get(), specLabel.Get());
}

TEST_F(StoredLabel, FollowsTheLabelThatAnUndoPutsBack) {
  const QORApplication_var application = QORApplication::Start("Undo");
  const QOREditor_var editor = QOREditor::Open(part.Document().Get());
  const std::int64_t transaction = QORAfrNewTransaction("Relabel", 1);
  BRepOf(top).SetEtiquette(BRepOf(front).GetEtiquette());
  part.Update();
  ASSERT_THAT(top, IsFaceThrough({50, 0, 10}));

  QORUndoRequest request("Relabel", "Relabel", 0, 1);
  request.SetTransaction(transaction);
  ASSERT_EQ(QORAfrExecuteUndo(request), S_OK);
  part.Update();
  EXPECT_THAT(top, IsFaceThrough({50, 25, 20}));
  EXPECT_THAT(front, IsFaceThrough({50, 0, 10}));
  editor->Close();
  QORApplication::Stop();
}

TEST_F(StoredLabel, IsTheSavedOneOnceThePartIsOpenedAgain) {
  BRepOf(top).SetEtiquette(BRepOf(front).GetEtiquette());
  part.Update();
  part.Reopen((QORTestSupport::TempDir("StoredLabel") / "Relabelled.part").string());
  block.SetLength(30);
  part.Update();
  EXPECT_THAT(top, IsFaceThrough({50, 0, 15}));
  EXPECT_THAT(front, IsFaceThrough({50, 0, 15}));
}
