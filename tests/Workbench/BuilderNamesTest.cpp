// The names the part builder gives the pads and references it makes: one past the numbers taken, never a name
// that a feature of the part still has, after a removal or an undone step as well.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Host/Frame/QORApplication.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Frame/QORUndoRequest.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;
using Workbench::Rectangle;

namespace {

/// A part in an edited document, so that its steps can be undone.
struct EditedPart {
  // The members depend on their order: the application starts first, then the part is made, and
  // the editor opens on the part's document.
  QORApplication_var application = QORApplication::Start("Names");
  Part part;
  QOREditor_var editor = QOREditor::Open(part.Document().Get());
  ~EditedPart() {
    // The destructor's body runs before the members are destroyed, so the editor closes while the
    // part still exists.
    editor->Close();
    QORApplication::Stop();
  }
  // Each pad is 10 wide, and the tests step x by 20, so pads never touch: the first covers 0 to
  // 10, the next 20 to 30.
  Workbench::Feature NewPad(double x) { return part.Pad(Rectangle(x, 0, x + 10, 10), 10); }
  Workbench::Reference NewReference(const Workbench::Feature& pad, double x) {
    // A new pad has no faces until the part is updated, and the reference needs the top one,
    // picked at its middle.
    part.Update();
    return part.ReferenceOnItsFeature(pad.FaceAt({x + 5, 5, 10}));
  }
};

struct NamingCase {
  const char* what;
  /// Makes the features, removes or undoes some, and gives the names still in use.
  std::function<std::vector<std::string>(EditedPart&)> before;
  /// Makes one more, and gives its name.
  std::function<std::string(EditedPart&)> next;
};

const std::vector<NamingCase> kCases = {
    {"a pad after the first of two pads was removed",
     [](EditedPart& model) {
       const auto first = model.NewPad(0);
       const auto second = model.NewPad(20);
       // Pad.2 is left alone. Numbering by the count of pads would give 1 + 1 = 2 and clash with
       // it.
       model.part.Remove(first);
       return std::vector<std::string>{second.Name()};
     },
     [](EditedPart& model) { return model.NewPad(40).Name(); }},
    {"a pad after the last of two pads was removed",
     [](EditedPart& model) {
       const auto first = model.NewPad(0);
       // Only Pad.1 stays in use, so the case allows the removed pad's number to be given again.
       model.part.Remove(model.NewPad(20));
       return std::vector<std::string>{first.Name()};
     },
     [](EditedPart& model) { return model.NewPad(40).Name(); }},
    {"a pad after the step that made the second of three was undone",
     [](EditedPart& model) {
       const auto first = model.NewPad(0);
       // The step's number is kept, because the undo below has to name this step and not the
       // latest change.
       const std::int64_t step = QORAfrNewTransaction("Pad", 1);
       model.NewPad(20);
       // Ended before the third pad is made, so that undoing the step leaves that pad in place.
       model.application->EndTransaction();
       const auto third = model.NewPad(40);
       QORUndoRequest request("Pad", "Pad", 0, 1);
       request.SetTransaction(step);
       EXPECT_EQ(QORAfrExecuteUndo(request), S_OK);
       // Pad.1 and Pad.3 remain: a gap in the middle, where a count of two would lead to Pad.3
       // again.
       return std::vector<std::string>{first.Name(), third.Name()};
     },
     [](EditedPart& model) { return model.NewPad(60).Name(); }},
    {"a reference after the first of two references was removed",
     [](EditedPart& model) {
       const auto pad = model.NewPad(0);
       const auto first = model.NewReference(pad, 0);
       const auto second = model.part.ReferenceOnItsFeature(pad.FaceAt({5, 0, 5}));
       model.part.Remove(Workbench::Feature(first.Spec()));
       return std::vector<std::string>{pad.Name(), second.Name()};
     },
     [](EditedPart& model) {
       // The first lambda's pad is out of reach here, so it is found by name. The face at x = 0
       // has no reference yet.
       return model.part.ReferenceOnItsFeature(model.part.Find("Pad.1").FaceAt({0, 5, 5})).Name();
     }},
    {"a reference after the last of two references was removed",
     [](EditedPart& model) {
       const auto pad = model.NewPad(0);
       const auto first = model.NewReference(pad, 0);
       model.part.Remove(Workbench::Feature(model.part.ReferenceOnItsFeature(pad.FaceAt({5, 0, 5})).Spec()));
       return std::vector<std::string>{pad.Name(), first.Name()};
     },
     [](EditedPart& model) {
       return model.part.ReferenceOnItsFeature(model.part.Find("Pad.1").FaceAt({0, 5, 5})).Name();
     }},
};

}  // namespace

TEST(BuilderNames, ANewFeatureNeverTakesANameStillInUse) {
  for (const NamingCase& naming : kCases) {
    SCOPED_TRACE(naming.what);
    // A fresh part for each case, so numbers taken in one cannot affect the next.
    EditedPart model;
    const std::vector<std::string> kept = naming.before(model);
    const std::string made = naming.next(model);
    for (const std::string& name : kept) EXPECT_NE(made, name);
    // An empty name would differ from all the kept ones and pass the loop above.
    EXPECT_FALSE(made.empty());
  }
}

TEST(BuilderNames, NamesFollowOnFromOneWhenNothingWasRemoved) {
  EditedPart model;
  const auto first = model.NewPad(0);
  const auto second = model.NewPad(20);
  const auto top = model.NewReference(first, 0);
  const auto side = model.part.ReferenceOnItsFeature(second.FaceAt({25, 0, 5}));
  EXPECT_EQ(first.Name(), "Pad.1");
  EXPECT_EQ(second.Name(), "Pad.2");
  // Each kind counts for itself: two pads exist already, yet the first reference is number 1.
  EXPECT_EQ(top.Name(), "Reference.1");
  EXPECT_EQ(side.Name(), "Reference.2");
}
