// The container triples of one document: adding, finding, getting and removing them, and their members.

#include "Kivaform/QORZvrPrtCont/QORDocTriContTable.h"

// Keeps container triples in slots numbered from 1 and compares them by the implementation object
// that Member takes from each container. Add refuses a triple that shares a member with a stored
// one, and Find yields the number that Get and Remove take. Remove empties a slot without erasing
// it, so the numbers of the other triples stay valid.
QORBaseUnknown* QORDocTriContTable::Member(QORBaseUnknown* container) {
  return container ? container->GetImpl(0) : nullptr;
}

bool QORDocTriContTable::Holds(const Triple& triple, const QORBaseUnknown* member) {
  if (!member) return false;
  for (const auto& held : triple)
    if (held.Get() == member) return true;
  return false;
}

HRESULT QORDocTriContTable::Add(QORBaseUnknown* specification, QORBaseUnknown* geometry, QORBaseUnknown* brep) {
  const Triple triple{QORBaseUnknown_var(Member(specification)), QORBaseUnknown_var(Member(geometry)),
                      QORBaseUnknown_var(Member(brep))};
  // One shared member is enough to refuse the whole triple; null members are skipped.
  for (const auto& member : triple)
    if (member && Find(member.Get())) return E_FAIL;
  slots_.emplace_back(triple);
  return S_OK;
}

int QORDocTriContTable::Find(QORBaseUnknown* container) const {
  const QORBaseUnknown* member = Member(container);
  for (int number = 1; number <= Size(); ++number)
    if (slots_[number - 1] && Holds(*slots_[number - 1], member)) return number;
  // No slot has number 0, so Get turns it into null.
  return 0;
}

const QORDocTriContTable::Triple* QORDocTriContTable::Get(int number) const {
  if (number < 1 || number > Size() || !slots_[number - 1]) return nullptr;
  return &*slots_[number - 1];
}

void QORDocTriContTable::Remove(int number) {
  if (number >= 1 && number <= Size()) slots_[number - 1].reset();
}
