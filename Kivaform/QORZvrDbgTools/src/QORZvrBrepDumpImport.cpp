// The dump of an import feature: whether it is imported and synchronised, and the feature it selected in its
// source product with that feature's part and document.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIPrtContainer.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

QORMfTrace& Out() { return QORMfTrace::trace; }

void WriteImportState(const QORIMechanicalImportInternal_var& import) {
  Out() << comment << (import->IsImported() ? " <Imported, " : " <NotImported, ")
        << (import->IsResultSynchronized() ? "Synchronized> " : "NotSynchronized> ");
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

}  // namespace

void QORZvrBrepDump::DumpFeatureImport(const QORIMechanicalImportInternal_var& import, int) {
  QORZvrDump::Guard(
      [&] {
        if (!import) return;
        WriteImportState(import);
        const QORISpecObject_var selected = import->GetSelectedFeatureInSourceProduct();
        if (!selected) return;
        Out() << comment << "Selected Feature In SourceProduct  : ";
        DumpFTR0(selected);
        Out() << " (father : ";
        DumpFTR0(selected->GetFather());
        Out() << ")" << endl;
        WriteSourcePart(selected);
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
