// The sibling containers of a structure: registering and unregistering a triple in the document's table,
// finding the relatives, and the dump.

#include "Kivaform/QORZvrPrtCont/QORTriContRelatives.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"
#include "Kivaform/QORZvrPrtCont/QORIDocTriCont.h"
#include "Kivaform/QORZvrPrtCont/QORITriContAccess.h"

// Links the containers of one structure through the triple table of their document. Register asks
// the container for its triple and stores it; afterwards GetRelatives can be called on any member
// of that triple and finds the other two. Unregister and Dump work on the same table, for one
// triple or for all of them.
QOR_REGISTER(QORTriContRelatives)
    .Kind(2)
    .Extends("QORPrtCont", "QORCtorProxyCont", "QOR2DLCont", "QORDrwCont", "QORDrwMirrorCont", "QORMFBRP", "RZLGeom")
    .Answers<QORITriContRelatives>();

// Null stands for every way to miss the table: no linkable object, no document, or a document
// without the triple service. The table belongs to the document's manager, so callers must not
// delete it.
QORDocTriContTable* QORTriContRelatives::Table() {
  const auto linkable = As<QORILinkableObject>(Identity());
  const auto document = linkable ? linkable->GetDocument() : QORDocument_var();
  const auto triples = document ? As<QORIDocTriCont>(document) : QORIDocTriCont_var();
  QORDocTriContTable* table = nullptr;
  if (!triples || triples->GetTriContTable(table) != S_OK) return nullptr;
  return table;
}

HRESULT QORTriContRelatives::Register() {
  QORDocTriContTable* table = Table();
  const auto access = As<QORITriContAccess>(Identity());
  if (!table || !access) return E_FAIL;
  QORIContainer_var specification, geometry, brep;
  // The triple must be complete at this moment; otherwise nothing is added, and a later call can
  // try again.
  if (access->GetTriConts(specification, geometry, brep) != S_OK) return E_FAIL;
  // A triple the table knows already is no failure of the registration.
  table->Add(specification.Get(), geometry.Get(), brep.Get());
  return S_OK;
}

HRESULT QORTriContRelatives::GetRelatives(QORIContainer_var& specification, QORIContainer_var& geometry,
                                          QORIContainer_var& brep) {
  // The outputs are emptied first, so a failure never leaves old containers in them.
  specification = geometry = brep = QORIContainer_var();
  QORDocTriContTable* table = Table();
  // An unregistered container makes Find return 0, for which Get returns null, so one test covers
  // both cases.
  const auto* triple = table ? table->Get(table->Find(Identity())) : nullptr;
  if (!triple) return E_FAIL;
  // Gathered apart from the outputs, so that a member lacking QORIContainer does not leave them
  // half filled.
  QORIContainer_var found[3];
  for (int member = 0; member < 3; ++member) {
    found[member] = As<QORIContainer>((*triple)[member]);
    if (!found[member]) return E_FAIL;
  }
  specification = found[0];
  geometry = found[1];
  brep = found[2];
  return S_OK;
}

// With `all` set, the triples of the whole document go, not just this container's, and an empty
// table is no failure. Otherwise a container without a triple gives E_FAIL.
HRESULT QORTriContRelatives::Unregister(int all) {
  QORDocTriContTable* table = Table();
  if (!table) return E_FAIL;
  if (all) {
    table->Clear();
    return S_OK;
  }
  const int number = table->Find(Identity());
  if (!number) return E_FAIL;
  table->Remove(number);
  return S_OK;
}

HRESULT QORTriContRelatives::Dump(int all) {
  QORDocTriContTable* table = Table();
  if (!table) return E_FAIL;
  // The table holds implementation objects, so the identity is reduced in the same way before
  // pointers are compared.
  const QORBaseUnknown* self = QORDocTriContTable::Member(Identity());
  for (int number = 1; number <= table->Size(); ++number) {
    const auto* triple = table->Get(number);
    // Removed triples leave empty slots within the size, hence a gap in the printed numbers.
    if (!triple) continue;
    bool mine = false;
    for (const auto& member : *triple) mine = mine || member.Get() == self;
    if (all || mine) DumpTriple(*table, number);
  }
  return S_OK;
}

void QORTriContRelatives::DumpTriple(QORDocTriContTable& table, int number) {
  using namespace QORMfTraceManip;
  // The number must name a filled slot, as the result is dereferenced untested; Dump checks this
  // before the call.
  const auto& triple = *table.Get(number);
  QORMfTrace& trace = QORMfTrace::trace;
  trace << comment << "- " << number << " "
        << " Association (<";
  QORZvrBrepDump::DumpOBJ(triple[0], 0);
  trace << ">,<";
  QORZvrBrepDump::DumpOBJ(triple[1], 0);
  trace << ">,<";
  QORZvrBrepDump::DumpOBJ(triple[2], 0);
  trace << ">) ";
}
