// The factories of the two knowledge packages.

#include "Kivaform/KnowledgeIntegration/QORKnqFactories.h"

#include "Kivaform/KnowledgeIntegration/QORZvAddTypeLibrary.h"
#include "Kivaform/KnowledgeIntegration/QORZvKBwareFunctions.h"

// Makes the two knowledge libraries on request, one factory for the types and one for the
// functions, each registered on the late type named after the library it makes. Every call gives a
// new object, which replaces whatever handle the caller passed in.
QOR_REGISTER(QORPartTypeKnqFact)
    .Kind(3)
    .Declares("QORZvAddTypeLibrary", "")
    .Extends("QORZvAddTypeLibrary")
    .Component("Kivaform")
    .Answers<QORICreateInstance>();
QOR_REGISTER(QORPartKnqFact)
    .Kind(3)
    .Declares("QORZvKBwareFunctions", "")
    .Extends("QORZvKBwareFunctions")
    .Component("Kivaform")
    .Answers<QORICreateInstance>();

HRESULT QORPartTypeKnqFact::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORMake<QORZvAddTypeLibrary>();
  return S_OK;
}

HRESULT QORPartKnqFact::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  object = QORMake<QORZvKBwareFunctions>();
  return S_OK;
}
