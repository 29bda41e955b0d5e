// The kernel's check of a body: sound solids have no anomaly; a body read back with a corner moved off its
// edges, or a shell that holds one face twice, has the faults that the checker finds in it.

#include <string>

#include "Host/Kernel/QORBodyChecker.h"
#include "Host/Kernel/QORKernelStream.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

/// The stream with the point of the first vertex of its shapes' text replaced by `point`. The text is the
/// kernel's own, after a header of four octets and its length: a vertex is "Ve", its tolerance, its point.
std::vector<std::uint8_t> WithFirstVertexAt(const std::vector<std::uint8_t>& bytes, const std::string& point) {
  std::uint32_t length = 0;
  for (int shift = 0; shift < 4; ++shift) length |= static_cast<std::uint32_t>(bytes[4 + shift]) << (8 * shift);
  std::string text(bytes.begin() + 8, bytes.begin() + 8 + length);
  const std::size_t vertex = text.find("\nVe\n");
  const std::size_t start = text.find('\n', vertex + 4) + 1;
  text.replace(start, text.find('\n', start) - start, point);
  std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + 4);
  for (int shift = 0; shift < 4; ++shift) out.push_back(static_cast<std::uint8_t>(text.size() >> (8 * shift)));
  out.insert(out.end(), text.begin(), text.end());
  out.insert(out.end(), bytes.begin() + 8 + length, bytes.end());
  return out;
}

}  // namespace

TEST_F(KernelTest, SoundSolidsHaveNoAnomaly) {
  QORBody_var box = Box(40, 30, 10);
  QORBody_var drilled = Boolean(QORBooleanType::Difference, box.Get(), Cylinder(20, 15, 4, -1, 12).Get());
  QORBody_var rounded = Fillet(box.Get(), EdgeThrough(box.Get(), {40, 15, 10}), 3);
  for (const QORBody_var& body : {box, drilled, rounded}) EXPECT_EQ(QORBodyChecker::CountAnomalies(*body), 0);
}

TEST_F(KernelTest, ACornerMovedOffItsEdgesIsAnAnomalyOnEachOfTheThree) {
  QORBody_var box = Box(40, 30, 10);
  QORGeoFactory_var other = QORCreateGeoFactory();
  const QORListValQORBody_var moved =
      QORKernelStream::Unstream(WithFirstVertexAt(QORKernelStream::Stream(box.Get()), "20 15 5"), other.Get());
  ASSERT_EQ(moved.Size(), 1);
  EXPECT_EQ(QORBodyChecker::CountAnomalies(*moved[1]), 3);
  QORGeoFactory_var third = QORCreateGeoFactory();
  const QORListValQORBody_var asWritten = QORKernelStream::Unstream(QORKernelStream::Stream(box.Get()), third.Get());
  EXPECT_EQ(QORBodyChecker::CountAnomalies(*asWritten[1]), 0) << "read back as it was written, the box is sound";
}

TEST_F(KernelTest, AShellThatHoldsOneFaceTwiceIsOneAnomaly) {
  QORBody_var box = Box(40, 30, 10);
  QORListPtrQORCell faces = box->GetAllCells(2);
  faces.Append(faces[1]);
  NewJournal();
  auto make = QORPGMCreateTopCreateDomains(factory.Get(), &topData, faces);
  make->Run();
  ASSERT_TRUE(make->GetResult());
  EXPECT_EQ(QORBodyChecker::CountAnomalies(*make->GetResult()), 1);
}
