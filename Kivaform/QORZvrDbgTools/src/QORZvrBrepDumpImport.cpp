// The dump of an import feature: whether it is imported and synchronised, the features and products on both
// ends of its link, the feature it selected in its source product with that feature's part and document, and
// whether its body still equals its source's.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/ExternalLinks/QORIExternalLinkCompareValues.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

void WriteImportState(const QORIMechanicalImportInternal_var& import) {
  Out() << comment << (import->IsImported() ? " <Imported, " : " <NotImported, ")
        << (import->IsResultSynchronized() ? "Synchronized> " : "NotSynchronized> ");
}

/// One end of the import's link, when it has one.
void WriteLinkEnd(const char* label, const QORBaseUnknown_var& end) {
  if (!end) return;
  Out() << comment << label;
  QORZvrBrepDump::DumpFTR(As<QORISpecObject>(end), 0);
  Out() << endl;
}

void WriteLinkEnds(const QORIMechanicalImportInternal_var& import) {
  WriteLinkEnd("ImportedFrom  : ", QORBaseUnknown_var(import->ImportedFrom()));
  WriteLinkEnd("RelayFeature  : ", import->GetRelayFeature());
  WriteLinkEnd("ProductInWork : ", QORBaseUnknown_var(import->GetProductInWork()));
  WriteLinkEnd("SourceProduct : ", QORBaseUnknown_var(import->GetSourceProduct()));
}

/// The part that holds the feature, with the document it is stored in.
void WriteSourcePart(const QORISpecObject_var& feature) {
  const auto container = As<QORIPrtContainer>(feature->GetFeatContainer());
  if (!container) return;
  const QORISpecObject_var part = container->GetPart();
  const auto alias = As<QORIAlias>(part);
  if (!alias) return;
  Out() << comment << "part : " << alias->GetAlias();
  if (const auto linkable = As<QORILinkableObject>(part))
    if (const QORHandle<QORDocument> document = linkable->GetDocument())
      Out() << "   Document : " << document->StorageName();
  Out() << endl;
}

void WriteSelectedFeature(const QORIMechanicalImportInternal_var& import) {
  const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
  if (!selected) return;
  Out() << comment << "Selected Feature In SourceProduct  : ";
  QORZvrBrepDump::DumpFTR(selected, 0);
  Out() << " (father : ";
  QORZvrBrepDump::DumpFTR(selected->GetFather(), 0);
  Out() << ")" << endl;
  WriteSourcePart(selected);
}

/// Whether the imported body still equals the body of its source.
void WriteBodyComparison(const QORIMechanicalImportInternal_var& import) {
  const auto comparison = As<QORIExternalLinkCompareValues>(import);
  if (!comparison) return;
  int same = 0;
  if (comparison->CompareWithTarget(same) == E_FAIL)
    Out() << "Import Body Comparison is KO (coding error or pointed element not loaded)";
  else if (same)
    Out() << "Import Body Comparison : bodies are identical";
  else
    Out() << "Import Body Comparison : bodies are different (potential synchro problem) ";
  Out() << endl << endl << endl;
}

}  // namespace

void QORZvrBrepDump::DumpFeatureImport(const QORIMechanicalImportInternal_var& import, int) {
  QORZvrDump::Guard(
      [&] {
        if (!import) return;
        WriteImportState(import);
        WriteLinkEnds(import);
        WriteSelectedFeature(import);
        WriteBodyComparison(import);
      },
      [](QORError*) { Out() << leave << comError << " Dump Feature Import (Catchee)" << endl
                            << endl; });
}

void QORZvrBrepDump::DumpMfImportOption(const char* title, int option) {
  Out() << title << " : ";
  switch (option) {
    case 0:
      Out() << "Associative";
      break;
    case 1:
      Out() << "NotAssociative";
      break;
    case 2:
      Out() << "Synchro";
      break;
    case 4:
      Out() << "Replace";
      break;
    default:
      Out() << option;
      break;
  }
}
