// A failed operation is a host error with a sentence the user can act on, never a body.

#include <functional>
#include <string>
#include <vector>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopTransformationOperator.h"
#include "tests/Kernel/KernelFixture.h"
#include "tests/Support/QORTestKernelText.h"

TEST_F(KernelTest, FailuresAreHostErrorsWithASentence) {
  QORBody_var box = Box(10, 20, 30);
  QORListPtrQOREdge edges;
  edges.Append(static_cast<QOREdge*>(box->GetAllCells(1)[1]));
  QORTopProfile open;
  open.AddLine({0, 0, 0}, {10, 0, 0}).AddLine({10, 0, 0}, {10, 5, 0});
  QORBody_var far = Box(1, 1, 1, 100, 100, 100);
  const QORMath3x3Matrix flat({1, 0, 0}, {0, 1, 0}, {0, 0, 0});

  struct Case {
    const char* what;
    std::function<void()> work;
    const char* sentence;
  };
  const Case cases[] = {
      {"fillet too large", [&] { QORPGMCreateTopFillet(factory.Get(), &topData, box.Get(), edges, 50)->Run(); },
       "The fillet radius is too large for this edge."},
      {"chamfer too large", [&] { QORPGMCreateTopChamfer(factory.Get(), &topData, box.Get(), edges, 50)->Run(); },
       "The chamfer distance is too large for this edge."},
      {"open profile", [&] { QORPGMCreateTopFace(factory.Get(), &topData, open)->Run(); },
       "The profile is not closed."},
      {"empty intersection",
       [&] {
         QORPGMCreateTopBoolean(factory.Get(), &topData, QORBooleanType::Intersection, box.Get(), far.Get())->Run();
       },
       "The result of the intersection is empty."},
      {"zero extrusion",
       [&] {
         QORPGMCreateTopPrism(factory.Get(), &topData, box.Get(), {0, 0, 1}, 2, 2)->Run();
       },
       "The extrusion length is zero."},
      {"flattening move",
       [&] {
         QORPGMCreateTopTransformation(factory.Get(), &topData, box.Get(), {flat, {}})->Run();
       },
       "The transformation flattens the body."},
  };
  for (const Case& test : cases) {
    NewJournal();
    EXPECT_EQ(ErrorOf(test.work), test.sentence) << test.what;
    EXPECT_EQ(journal->GetNbNodes(), 0) << test.what << " reported orders for nothing";
  }
  EXPECT_EQ(box->GetNbCells(2), 6);
}

TEST_F(KernelTest, AFailedOperatorHandsOutNoBody) {
  QORBody_var box = Box(10, 20, 30);
  QORListPtrQOREdge edges;
  edges.Append(static_cast<QOREdge*>(box->GetAllCells(1)[1]));
  auto fillet = QORPGMCreateTopFillet(factory.Get(), &topData, box.Get(), edges, 50);
  EXPECT_FALSE(ErrorOf([&] { fillet->Run(); }).empty());
  EXPECT_FALSE(fillet->GetResult());
}

namespace {

/// The stream with the first curve that bounds a face in its surface's parameters made to run backwards: the
/// kernel's text stays well formed, so that the damage reaches what measures the face.
std::vector<std::uint8_t> WithACurveOnAFaceReversed(const std::vector<std::uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end());
  // "2  <curve> <surface> <location> <first> <last>" gives an edge its curve on a face; the end becomes as
  // long a negative number, so that no length in the stream changes.
  text = QORTestSupport::WithACurveOnAFaceReversed(text);
  if (text.empty()) return {};
  return {text.begin(), text.end()};
}

/// The sentence and the reason of the host error that `work` throws, or "" when it throws none.
template <class Work>
std::pair<std::string, std::string> KernelErrorOf(Work&& work) {
  try {
    work();
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORKernelError"));
    std::pair<std::string, std::string> error{thrown->GetNLSRequest().ConvertToChar(),
                                              thrown->GetNLSDiagnostic().ConvertToChar()};
    thrown.Flush();
    return error;
  }
  return {};
}

}  // namespace

TEST_F(KernelTest, AKernelFailureOnDamagedGeometryIsAHostErrorWithTheKernelsReason) {
  QORBody_var box = Box(100, 50, 20);
  const std::vector<std::uint8_t> damaged = WithACurveOnAFaceReversed(QORKernelStream::Stream(box.Get()));
  ASSERT_FALSE(damaged.empty());
  QORGeoFactory_var other = QORCreateGeoFactory();
  QORListValQORBody_var back;
  const std::string refused = ErrorOf([&] { back = QORKernelStream::Unstream(damaged, other.Get()); });
  if (!refused.empty()) {
    // A reader that sees the damage refuses it: that is a host error too.
    EXPECT_EQ(refused, "The stored geometry is damaged and cannot be read.");
    return;
  }
  QORBody* body = back[1].Get();
  const QORListPtrQORCell faces = body->GetAllCells(2);
  struct Case {
    const char* what;
    std::function<void()> work;
  };
  const Case cases[] = {
      {"mass properties of the body", [&] { QORDynCreateMassProperties3D(body); }},
      {"mass properties of its faces",
       [&] {
         for (QORCell* face : faces) QORDynCreateMassProperties3D(face);
       }},
      {"areas of its faces",
       [&] {
         for (QORCell* face : faces) static_cast<QORFace*>(face)->GetArea();
       }},
      {"centres of its faces",
       [&] {
         for (QORCell* face : faces) face->EstimateCenter();
       }},
  };
  for (const Case& test : cases) {
    const auto [sentence, reason] = KernelErrorOf(test.work);
    EXPECT_EQ(sentence, "The geometric kernel could not complete the operation.") << test.what;
    EXPECT_FALSE(reason.empty()) << test.what << " gives no reason";
  }
}
