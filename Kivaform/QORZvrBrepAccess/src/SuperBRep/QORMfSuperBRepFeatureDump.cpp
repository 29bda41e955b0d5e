// The debug dump of a super B-rep feature: its identity, its attributes and its caches, on the modeler's
// trace stream.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"

#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using namespace QORMfTraceManip;

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";

}  // namespace

// The int argument is not used. A QORError met while dumping is reported on the trace and dropped,
// so that a debug dump, such as the one PermanentBody asks for, does not stop the operation around
// it. Other exceptions are passed on.
void QORMfSuperBRepFeature::Dump(int) {
  try {
    DumpFeature();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) throw;
    Out() << comment << red << "*** ERROR *** Dump Feature SuperBrep  (Catchee)" << endl;
    thrown.Flush();
  }
}

void QORMfSuperBRepFeature::DumpFeature() {
  const QORISpecObject_var self = Self();
  Out() << comment << red << "---- SuperBrep ------------------------" << endl;
  Out() << comment << "name        : " << (self ? self->GetName() : QORUnicodeString()) << endl;
  const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
  // Only a father that is itself a B-rep feature is named; a father of another type takes the
  // warning branch too.
  if (father && As<QORIMfBRep>(father))
    Out() << comment << "father      : " << father->GetName() << endl;
  else
    Out() << comment << red << "*** WARNING ***    father : NULL  " << endl;
  Out() << comment << "diezele     #" << QORMfBRepServices::GetDiezele(self) << endl;
  Out() << comment << "this        <" << static_cast<const void*>(this) << "> IsA : " << IsA() << endl;
  // The handle is made from one chosen interface, and Identity() then leads to the implementation
  // object. Its address and type are printed beside those of this object so that the two can be
  // compared.
  const QORBaseUnknown_var handle(static_cast<QORIMfSuperBRepFeature*>(this));
  Out() << comment << "GetImpl()   <" << static_cast<const void*>(handle->Identity())
        << "> IsA : " << handle->Identity()->IsA() << endl;
  Out() << comment << red << "--- attributs -------------------------" << endl;

  const QORISpecObject_var propagation = As<QORISpecObject>(GetPropagation());
  if (propagation)
    Out() << comment << "Propagation : " << propagation->GetName() << "  #"
          << QORMfBRepServices::GetDiezele(propagation) << endl;
  else
    Out() << comment << red << "*** WARNING ***  Propagation : NULL " << endl;
  // The stored elements come before the caches, so that the cache entries printed later can be
  // matched with the names and numbers shown here.
  DumpList(List::Inits);
  DumpList(List::Secours);
  DumpCaches();
  Out() << comment << red << "---- SuperBrep ------------------------" << endl;
}

// Reads the elements with StoredElement and does not ask for their selectors: calling SelectorOf
// here would add entries to the very caches that DumpCaches prints next.
void QORMfSuperBRepFeature::DumpList(List list) {
  const bool inits = list == List::Inits;
  const char* title = inits ? "Init " : "Secours ";
  const char* warning = inits ? "*** WARNING ***  Init " : "*** WARNING ***  Secours ";
  for (int position = 1; position <= ListSize(list); ++position) {
    const QORISpecObject_var element = StoredElement(list, position);
    // An empty position is reported and skipped, since the lines below call through the handle;
    // the numbering of the later elements is unchanged.
    if (!element) {
      Out() << comment << red << warning << position << " : NULL " << endl;
      continue;
    }
    Out() << comment << title << position << " : " << element->GetName() << "  #"
          << QORMfBRepServices::GetDiezele(element) << endl;
    QORZvrBrepDump::DumpLabel(element, 0);
  }
}

// Prints three blocks: the initial selector with its cells, the elements with their selectors, and
// the element cells with an index. The index in the third block is a position in the second: an
// index of 2 beside a cell points to CurrentSelectors_[2].
void QORMfSuperBRepFeature::DumpCaches() {
  Out() << enter << "--- donnees cache SuperBRepFeature ---- " << endl;
  QORZvrBrepDump::DumpGN(" CurrentInitialScope_  ", CurrentInitialScope_.Get());
  Out() << comment << "--1-- CurrentInitialSelector_ ";
  // With no initial selector the label stands alone on its line, without an address.
  if (CurrentInitialSelector_) Out() << static_cast<const void*>(CurrentInitialSelector_.Get());
  Out() << endl;
  Out() << "nbCurrentInitialCells_ : " << CurrentInitialCells_.Size() << endl;
  for (const auto& cell : CurrentInitialCells_) QORZvrBrepDump::DumpGEO("CurrentInitialCells_[i] ", cell);

  // Checked before the loop because one position reads both lists.
  QORMfAssume(CurrentSelectors_.Size() == CurrentSpecs_.Size(), "nbCurrentSelectors_==nbCurrentSpecs_", kSource,
              __LINE__);
  Out() << "--2-- nbCurrentSelectors_ == nbCurrentSpecs_ : " << CurrentSpecs_.Size() << endl;
  for (int position = 1; position <= CurrentSpecs_.Size(); ++position) {
    // An element dropped by ForgetSelector still takes a position here, with an empty spec and a
    // null selector address.
    QORZvrBrepDump::DumpFTR("CurrentSpecs_[i] ", CurrentSpecs_[position], 0);
    Out() << comment << "CurrentSelectors_[" << position << "] "
          << static_cast<const void*>(CurrentSelectors_[position].Get()) << endl;
  }

  // The same pairing rule holds for the cells: one position reads the cell and the index of the
  // selector that gave it.
  QORMfAssume(CurrentCells_.Size() == CurrentCellsIndiceSelector_.Size(),
              "nbCurrentCells_==nbCurrentCellsIndiceSelector_", kSource, __LINE__);
  Out() << "--3-- nbCurrentCells_==nbCurrentCellsIndiceSelector_ : " << CurrentCells_.Size() << endl;
  for (int position = 1; position <= CurrentCells_.Size(); ++position) {
    QORZvrBrepDump::DumpGEO("CurrentCells_[i] ", CurrentCells_[position]);
    Out() << comment << "CurrentCellsIndiceSelector_[" << position << "] " << CurrentCellsIndiceSelector_[position]
          << endl;
  }
  Out() << leave << "--- donnees cache SuperBRepFeature ---- " << endl;
}
