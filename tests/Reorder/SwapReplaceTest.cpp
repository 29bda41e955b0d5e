// The swap of a feature of a body with a feature that stands alone in another body: the steps that stop it
// and the options that skip the comparison of the two results' faces.

#include <gtest/gtest.h>

#include "Host/Features/QORIReplace.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Reorder/QORZvrSwapReplaceObject.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Reorder/ReorderParts.h"

namespace {

// A breadcrumb is matched by its number together with the name of its function, as numbers repeat:
// 5 under the compliance check means differing face counts, and 5 under the swap means that the
// tool was refused.
constexpr const char* kSwap = "QORZvrSwapReplaceObject::SwapReplace";
constexpr const char* kCompliance = "QORZvrSwapReplaceObject::CheckGeomRerouteCompliance";
constexpr const char* kTool = "QORZvrSwapReplaceObject::GetToolReplacing";

/// A path from the part down to a leaf held by the feature.
QORPathElement_var PathTo(const Workbench::Part& part, const Workbench::Feature& feature) {
  // The father is read when the path is made, so a path must be built before the swap to name the
  // body the feature starts in.
  auto path = QORMake<QORPathElement>();
  path->AddChildElement(part.PartFeature().Get());
  path->AddChildElement(feature.Spec()->GetFather().Get());
  path->AddChildElement(feature.Spec().Get());
  path->AddChildElement(QORMake<QORBaseUnknown>().Get());
  return path;
}

/// Surfaces swept from sketches kept in a geometrical set: one in the main body, one alone in a body of its
/// own, and two sharing a third body.
struct Bodies {
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  // The sketches are made while the geometrical set is worked in, so that each body holds nothing
  // but its surfaces. A sketch made later would land in a body, and the lone surface would no
  // longer be alone.
  Workbench::Sketch first = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  Workbench::Sketch same = part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0));
  // Two lines, from 0 to 4 and from 4 to 10, cover the same length as the first sketch: the box is
  // equal but there are two faces. The longer sketch reaches 20, so there the box itself differs.
  Workbench::Sketch split = part.NewSketch(Workbench::Profile().Line(0, 0, 4, 0).Line(4, 0, 10, 0));
  Workbench::Sketch longer = part.NewSketch(Workbench::Profile().Line(0, 0, 20, 0));
  // The main body has to be worked in after the sketches and before the surface, so the
  // initialiser does both steps in turn.
  Workbench::Feature replaced = [this] {
    part.WorkIn(part.MainBody());
    return part.ExtrudedSurface(first, 5);
  }();
  Workbench::Feature loneBody = part.NewBody();
  Workbench::Feature lone = part.ExtrudedSurface(same, 5);
  // This body must come after the lone surface and before the next two, since each surface goes
  // into the latest body.
  Workbench::Feature sharedBody = part.NewBody();
  Workbench::Feature twoFaces = part.ExtrudedSurface(split, 5);
  Workbench::Feature wider = part.ExtrudedSurface(longer, 5);
  Bodies() { part.Update(); }
};

/// A translation that refuses to be re-pointed while a test asks it to.
class RefusingTranslation : public QORIReplace {
  QOR_CLASS(RefusingTranslation);

 public:
  // One flag serves all translations of the process, so a test that raises it has to lower it
  // again.
  static inline bool refusing = false;
  HRESULT IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var&, QORUnicodeString&, int&,
                                   const QORBaseUnknown_var&) override {
    // The element passes the validity check, so the refusal only shows when the replace itself is
    // tried.
    return S_OK;
  }
  HRESULT Replace(const QORUnicodeString&, QORBaseUnknown_var&, const QORBaseUnknown_var&) override { return E_FAIL; }
};

// While this gives 0 the extension does not answer, and translations are re-pointed as usual.
int Refusing(QORBaseUnknown*, const QORIID&) { return RefusingTranslation::refusing ? 1 : 0; }

/// The element a translation moves.
QORISpecObject_var InputOf(const Workbench::Feature& translation) {
  const auto access = As<QORISpecAttrAccess>(translation.Spec());
  return As<QORISpecObject>(access->GetSpecObject(access->GetAttrKey(Workbench::kInput)));
}

}  // namespace

QOR_REGISTER(RefusingTranslation).Kind(2).Extends("WbTranslate").AnswersWhen<QORIReplace>(Refusing);

TEST(SwapReplace, WithoutPathsNothingIsTouched) {
  Bodies model;
  QORBreadcrumbRecorder recorder;
  QORZvrSwapReplaceObject swap;
  EXPECT_EQ(swap.SwapReplace(), E_FAIL);
  // The swap stops at its first step, before the lone surface can leave its body.
  EXPECT_TRUE(recorder.Has(1, kSwap));
  EXPECT_EQ(model.lone.Spec()->GetFather(), model.loneBody.Spec());
}

TEST(SwapReplace, TheResultsMustHaveTheSameFacesUnlessTheComparisonIsSkipped) {
  Bodies model;
  const auto replaced = PathTo(model.part, model.replaced);
  struct Case {
    const Workbench::Feature& replacing;
    int code;
    const char* text;
  };
  // The wider surface stops at the boxes, 20 long against 10. The split one has the same box and
  // gets as far as the face counts. Both failures end in step 4 of the swap.
  for (const Case& c : {Case{model.wider, 3, "the boxes differ"}, Case{model.twoFaces, 5, "one face against two"}}) {
    const auto replacing = PathTo(model.part, c.replacing);
    QORZvrSwapReplaceObject swap;
    swap.SetSwapReplacedPath(replaced.Get());
    swap.SetSwapReplacingPath(replacing.Get());
    // A new recorder for each case keeps the breadcrumbs of the one before out of the checks.
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(swap.SwapReplace(), E_FAIL);
    EXPECT_TRUE(recorder.Has(c.code, kCompliance)) << c.text;
    EXPECT_TRUE(recorder.Has(4, kSwap)) << c.text;
  }

  const auto twoFaces = PathTo(model.part, model.twoFaces);
  QORZvrSwapReplaceObject swap;
  swap.SetSwapReplacedPath(replaced.Get());
  swap.SetSwapReplacingPath(twoFaces.Get());
  // With the comparison skipped, the same pair gets past step 4 and is stopped by the next demand,
  // that the replacing surface be alone in its body.
  swap.SetOption(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance);
  {
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(swap.SwapReplace(), E_FAIL);
    EXPECT_FALSE(recorder.Has(5, kCompliance));
    EXPECT_TRUE(recorder.Has(2, kTool)) << "its body holds another surface";
    EXPECT_TRUE(recorder.Has(5, kSwap));
  }
  const auto lone = PathTo(model.part, model.lone);
  // Only the replacing path changes; the replaced path set above stays in the swap.
  swap.SetSwapReplacingPath(lone.Get());
  swap.UnsetOption(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance);
  QORBreadcrumbRecorder recorder;
  // The result is not checked: this part only shows that neither the comparison nor the search for
  // the tool stops the swap.
  swap.SwapReplace();
  EXPECT_FALSE(recorder.Has(4, kSwap)) << "the same sweep has the same face";
  EXPECT_FALSE(recorder.Has(5, kSwap)) << "the lone surface is all its body holds";
}

TEST(SwapReplace, TheOneOptionEntryIsSetOnceAndEmptiedByUnset) {
  QORZvrSwapReplaceObject swap;
  // Starts at 1 so that the 0 read next must have been written by the call.
  unsigned char set = 1;
  EXPECT_EQ(swap.IsOptionSet(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance, set), S_OK);
  EXPECT_EQ(set, 0);
  swap.SetOption(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance);
  swap.SetOption(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance);
  swap.IsOptionSet(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance, set);
  EXPECT_EQ(set, 1);
  // One unset undoes two sets, so setting an option again must not add a second entry.
  swap.UnsetOption(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance);
  swap.IsOptionSet(QORZvrSwapReplaceObject::SkipGeomRerouteCompliance, set);
  EXPECT_EQ(set, 0);
}

/// The main body's surface moved by a translation, and a swap of it with the lone body's surface.
struct TranslatedSwap {
  TranslatedSwap() {
    // The fixture leaves the third body as the one worked in, so the main body is chosen again
    // before the translation is made.
    model.part.WorkIn(model.part.MainBody());
    moved = model.part.Translate(model.replaced, {0, 0, 10});
    model.part.Update();
    replaced = PathTo(model.part, model.replaced);
    lone = PathTo(model.part, model.lone);
    swap.SetSwapReplacedPath(replaced.Get());
    swap.SetSwapReplacingPath(lone.Get());
  }
  Bodies model;
  Workbench::Feature moved;
  // The paths are declared before the swap and so are destroyed after it, which keeps them alive
  // as long as the swap that was given them.
  QORPathElement_var replaced;
  QORPathElement_var lone;
  QORZvrSwapReplaceObject swap;
};

TEST(SwapReplace, TheReplacingSurfaceTakesThePlaceAndThePointingsOfTheReplacedOne) {
  TranslatedSwap fixture;
  Bodies& model = fixture.model;
  const Workbench::Feature& moved = fixture.moved;
  QORZvrSwapReplaceObject& swap = fixture.swap;
  ASSERT_EQ(swap.SwapReplace(), S_OK);
  // The two surfaces trade bodies, each ending where the other began.
  EXPECT_EQ(model.lone.Spec()->GetFather(), model.part.MainBody());
  EXPECT_EQ(model.replaced.Spec()->GetFather(), model.loneBody.Spec());
  EXPECT_EQ(InputOf(moved), model.lone.Spec()) << "the translation now moves the replacing surface";
}

TEST(SwapReplace, AReplaceThatIsRefusedStopsTheSwapBeforeTheReplacedSurfaceMoves) {
  TranslatedSwap fixture;
  Bodies& model = fixture.model;
  const Workbench::Feature& moved = fixture.moved;
  QORZvrSwapReplaceObject& swap = fixture.swap;
  // Raised only once the model is built, and lowered straight after the swap, before the checks,
  // so that no later test meets a refusing translation.
  RefusingTranslation::refusing = true;
  QORBreadcrumbRecorder recorder;
  const HRESULT result = swap.SwapReplace();
  RefusingTranslation::refusing = false;
  EXPECT_EQ(result, E_FAIL);
  // Step 8 comes after the comparison and the tool search, which this pair passes.
  EXPECT_TRUE(recorder.Has(8, kSwap));
  EXPECT_EQ(InputOf(moved), model.replaced.Spec());
  EXPECT_EQ(model.replaced.Spec()->GetFather(), model.part.MainBody()) << "it stays with what points at it";
}
