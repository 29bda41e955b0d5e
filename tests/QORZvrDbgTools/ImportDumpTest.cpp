// The dump of an import: its state, and the feature it selected in its source with that feature's part.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkCompareValues.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrDbgTools/DumpCapture.h"

using DumpTesting::Capture;
using Dump = QORZvrBrepDump;

namespace {

/// An import that reports what the test sets, or fails with a host error when asked to.
class TestImport : public QORIMechanicalImportInternal {
  QOR_CLASS(TestImport);

 public:
  // Each getter hands back the field of the same meaning, so a field the test leaves unset comes
  // out null, and the dump then leaves out the line for it.
  QORBaseUnknown_var GetRelayFeature() override { return relay; }
  QORBaseUnknown_var GetProductInWork() override { return QORBaseUnknown_var(productInWork); }
  QORBaseUnknown_var GetSourceProduct() override { return QORBaseUnknown_var(sourceProduct); }
  QORISpecObject_var ImportedFrom() override { return importedFrom; }
  // With fails set, this getter throws a QORInternalError in place of returning selected. It is
  // how the error test at the end drives DumpFeatureImport into its error path.
  QORISpecObject_var GetSelectedFeatureInSourceProduct() override {
    if (fails) QORThrowError<QORInternalError>(__FILE__, __LINE__, 0x20001u, "SourceNotLoaded", "");
    return selected;
  }
  int IsResultSynchronized() override { return synchronized; }
  int IsImported() override { return imported; }

  QORISpecObject_var selected, importedFrom, productInWork, sourceProduct;
  QORBaseUnknown_var relay;
  // These two defaults give a fresh import the state <Imported, NotSynchronized>, which most
  // expectations below start with.
  int synchronized = 0;
  int imported = 1;
  bool fails = false;
};

/// An import that also compares its body with its source's, answering what the test sets.
class ComparingImport : public TestImport, public QORIExternalLinkCompareValues {
  QOR_CLASS(ComparingImport);

 public:
  // The answer is written to same whatever result holds, so a caller that goes on after a failing
  // code still reads identical and not an unset value.
  HRESULT CompareWithTarget(int& same) override {
    same = identical;
    return result;
  }

  HRESULT result = S_OK;
  int identical = 1;
};

}  // namespace

// TestImport answers the import interface alone and ComparingImport answers the comparison
// interface too. That difference decides whether the dump writes an Import Body Comparison line,
// so the exact texts expected from a TestImport have none.
QOR_REGISTER(TestImport).Answers<QORIMechanicalImportInternal>();
QOR_REGISTER(ComparingImport).Answers<QORIMechanicalImportInternal, QORIExternalLinkCompareValues>();

namespace {

// Expected texts are built from what DumpFTR writes for a feature, so these tests pin the layout
// around an identity and not the identity's own format.
std::string Identity(const QORISpecObject_var& feature) {
  return Capture([&] { Dump::DumpFTR(feature, 0); });
}

TEST(ImportDump, ANullImportWritesNothing) {
  EXPECT_EQ(Capture([] { Dump::DumpFeatureImport(QORIMechanicalImportInternal_var(), 1); }), "");
}

TEST(ImportDump, TheStateAloneWhenNothingIsSelected) {
  const auto import = QORMake<TestImport>();
  // The state ends in a space without a line break; whatever follows is written on the same line.
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }), ".  <Imported, NotSynchronized> ");
  import->imported = 0;
  import->synchronized = 1;
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }), ".  <NotImported, Synchronized> ");
}

TEST(ImportDump, TheSelectedFeatureWithItsFatherAndPart) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto import = QORMake<TestImport>();
  import->selected = pad.Spec();
  const std::string text = Capture([&] { Dump::DumpFeatureImport(import, 0); });
  // The selected feature's line carries its father in brackets, and both are written in the form
  // DumpFTR gives them.
  const std::string expected =
      ".  <Imported, NotSynchronized> . Selected Feature In SourceProduct  : " + Identity(pad.Spec()) +
      " (father : " + Identity(pad.Spec()->GetFather()) + ")\n";
  // rfind with position 0 can match just at the start, so this is a "starts with" check. It has to
  // be fatal, because the substr below cuts the text at the length of this prefix.
  ASSERT_EQ(text.rfind(expected, 0), 0u) << text;
  const auto alias = As<QORIAlias>(part.PartFeature());
  ASSERT_TRUE(alias);
  // The part line is checked up to the alias; what follows the alias is left open apart from the
  // closing line break.
  EXPECT_EQ(text.substr(expected.size()).rfind(". part : " + alias->GetAlias().ConvertToChar(), 0), 0u) << text;
  EXPECT_EQ(text.back(), '\n');
}

TEST(ImportDump, TheEndsOfTheLinkInOrderEachWhenThereIsOne) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const QORISpecObject_var product = part.PartFeature();
  // selected stays null here, so the lines about the selected feature are absent and the whole
  // text can be compared exactly.
  const auto import = QORMake<TestImport>();
  import->importedFrom = pad.Spec();
  import->sourceProduct = product;
  // With two of the four ends set, the two lines follow each other directly, with no gap or
  // placeholder for the relay feature and the product in work.
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            ".  <Imported, NotSynchronized> . ImportedFrom  : " + Identity(pad.Spec()) +
                "\n. SourceProduct : " + Identity(product) + "\n");

  import->relay = QORBaseUnknown_var(pad.Spec());
  import->productInWork = product;
  // With all four set, the order is ImportedFrom, RelayFeature, ProductInWork, SourceProduct. The
  // two new lines come between the two seen before.
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            ".  <Imported, NotSynchronized> . ImportedFrom  : " + Identity(pad.Spec()) +
                "\n. RelayFeature  : " + Identity(pad.Spec()) + "\n. ProductInWork : " + Identity(product) +
                "\n. SourceProduct : " + Identity(product) + "\n");
}

TEST(ImportDump, TheBodyComparisonByItsAnswer) {
  // The same import is used for all four answers, and its fields change step by step: identical
  // stays 0 from the second dump on, and just result changes after that.
  const auto import = QORMake<ComparingImport>();
  const std::string state = ".  <Imported, NotSynchronized> ";
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            state + "Import Body Comparison : bodies are identical\n\n\n");
  import->identical = 0;
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            state + "Import Body Comparison : bodies are different (potential synchro problem) \n\n\n");
  import->result = E_FAIL;
  // E_FAIL outweighs the answer: identical is still 0, yet the text says the comparison is KO and
  // not that the bodies differ.
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            state + "Import Body Comparison is KO (coding error or pointed element not loaded)\n\n\n");
  import->result = E_NOTIMPL;
  // E_NOTIMPL is a failing HRESULT as well, but the dump still reads the answer, 0, and reports
  // different bodies.
  EXPECT_EQ(Capture([&] { Dump::DumpFeatureImport(import, 0); }),
            state + "Import Body Comparison : bodies are different (potential synchro problem) \n\n\n")
      << "only E_FAIL is a failed comparison";
}

TEST(ImportDump, AHostErrorIsWrittenAndTheDumpEnds) {
  const auto import = QORMake<TestImport>();
  import->fails = true;
  // The error must not leave DumpFeatureImport, or the test would end here with an exception. The
  // message is looked for anywhere in the text, so what was written before it is not pinned.
  const std::string text = Capture([&] { Dump::DumpFeatureImport(import, 0); });
  EXPECT_NE(text.find("*** ERROR ***  Dump Feature Import (Catchee)\n\n"), std::string::npos) << text;
}

}  // namespace
