// A saved part whose stored geometry is damaged in a way the kernel's reader takes as it is: a curve that bounds a
// face in its surface's parameters runs backwards. The file is opened (or refused by name); once it is open, what
// measures that geometry fails with the host's kernel error and the kernel's reason, and nothing else leaves.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QORFace.h"
#include "Workbench/Builder/Part.h"
#include "tests/DamagedInput/Damage.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestKernelText.h"

namespace {

using Damage::Bytes;
using Damage::ReadFile;
using Damage::WriteFile;

// The frame of a document file: its mark and length before the body, the body's checksum after it.
/// The file with the end of the first curve on a face in the kernel's text made as long a negative number, so
/// that no length changes, and its checksum made good again, so that the damage reaches the kernel.
Bytes WithACurveOnAFaceReversed(const Bytes& file) {
  std::string text(file.begin(), file.end());
  // "2  <curve> <surface> <location> <first> <last>" gives an edge its curve on a face.
  text = QORTestSupport::WithACurveOnAFaceReversed(text);
  if (text.empty()) return {};
  Bytes damaged(text.begin(), text.end());
  QORTestSupport::ResealInPlace(damaged);
  return damaged;
}

}  // namespace

TEST(DamagedGeometry, MeasuresOfItFailWithTheKernelsErrorAndItsReason) {
  const auto directory = QORTestSupport::TempDir(("DamagedInput-geometry-" + std::to_string(::getpid())).c_str());
  const auto path = directory / "part.part";
  {
    Workbench::Part part;
    part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    part.Save(path.string());
  }
  const Bytes damaged = WithACurveOnAFaceReversed(ReadFile(path));
  ASSERT_FALSE(damaged.empty()) << "the saved part holds no curve on a face";
  WriteFile(path, damaged);

  std::optional<Workbench::Part> opened;
  try {
    opened.emplace(Workbench::Part::Open(path.string()));
  } catch (const QORThrown& thrown) {
    // A reader that sees the damage refuses the file by name.
    EXPECT_TRUE(thrown->IsAKindOf("QORDocumentError")) << thrown->GetNLSMessage().ConvertToChar();
    thrown.Flush();
    return;
  }
  const QORBody_var result = opened->Find("Pad.1").Result();
  ASSERT_TRUE(result);
  const QORListPtrQORCell faces = result->GetAllCells(2);
  struct Case {
    const char* what;
    std::function<void()> work;
  };
  const Case cases[] = {
      {"the pad's volume", [&] { opened->Find("Pad.1").Volume(); }},
      {"mass properties of its faces",
       [&] {
         for (QORCell* face : faces) QORDynCreateMassProperties3D(face);
       }},
      {"areas of its faces",
       [&] {
         for (QORCell* face : faces) static_cast<QORFace*>(face)->GetArea();
       }},
  };
  for (const Case& test : cases) {
    std::string sentence, reason;
    try {
      test.work();
    } catch (const QORThrown& thrown) {
      EXPECT_TRUE(thrown->IsAKindOf("QORKernelError")) << test.what;
      sentence = thrown->GetNLSRequest().ConvertToChar();
      reason = thrown->GetNLSDiagnostic().ConvertToChar();
      thrown.Flush();
    }
    EXPECT_EQ(sentence, "The geometric kernel could not complete the operation.") << test.what;
    EXPECT_FALSE(reason.empty()) << test.what << " gives no reason";
  }
}
