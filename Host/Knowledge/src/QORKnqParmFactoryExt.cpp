// The host's parameter factory.

#include <string>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Knowledge/QORIList.h"
#include "Host/Knowledge/QORKnqParm.h"
#include "Host/Runtime/QORAnswerer.h"

namespace {
/// Collects the visited objects that answer one interface.
class QORKnqCollector : public QORIVisitor {
  QOR_CLASS(QORKnqCollector);

 public:
  // A null interface name is kept as an empty string, since std::string cannot be built from null.
  // The list is held by reference and has to outlive the collector.
  QORKnqCollector(const char* interfaceName, QORListValQORBaseUnknown_var& collected)
      : interfaceName_(interfaceName ? interfaceName : ""), collected_(collected) {}

  HRESULT Visit(const QORBaseUnknown_var& object) override {
    // Appends the object's identity, not the pointer that was visited, so collected objects can be
    // compared with identities elsewhere. An object that does not answer the interface still
    // returns S_OK.
    if (Answers(object.Get(), interfaceName_.c_str())) collected_.Append(QORBaseUnknown_var(object->Identity()));
    return S_OK;
  }

 private:
  std::string interfaceName_;
  QORListValQORBaseUnknown_var& collected_;
};
}  // namespace

// The feature container is the parameter factory of its features.
QOR_REGISTER(QORKnqParmFactoryExt).Kind(2).Extends("QORFeatCont").Answers<QORIKnqParmFactory>();
QOR_REGISTER(QORKnqCollector).Answers<QORIVisitor>();
QOR_REGISTER(QORKnqVolatileFactory).Answers<QORIKnqParmFactory>();

// Builds a parameter that belongs to the container: marked as a new literal, owned, given its
// value and only then listed. A value that is refused therefore leaves nothing behind in
// parameters_.
QORIKnqParm_var QORKnqParmFactoryExt::Make(const QORKnqType* type, const QORUnicodeString& name,
                                           const QORKnqValue& value) {
  // FindType can come back with null for a name it does not know. Without this test the QORKnqParm
  // constructor would quietly turn the null type into Real.
  if (!type) return {};
  QORKnqParm_var parameter = QORMake<QORKnqParm>(type, name);
  parameter->SetNewLiteral(1);
  // Publish looks at the owner to find the factory that holds the parameter, and calls its Remove
  // when a feature takes the parameter over.
  parameter->SetOwner(GetImpl(0));
  if (FAILED(parameter->Valuate(value))) return {};
  parameters_.Append(QORBaseUnknown_var(parameter));
  return As<QORIKnqParm>(parameter);
}

QORIKnqParm_var QORKnqParmFactoryExt::CreateBoolean(const QORUnicodeString& name, bool value) {
  return Make(QORParmDictionary::Boolean(), name, QORKnqValue::Boolean(value));
}
QORIKnqParm_var QORKnqParmFactoryExt::CreateInteger(const QORUnicodeString& name, std::int64_t value) {
  return Make(QORParmDictionary::Integer(), name, QORKnqValue::Integer(value));
}
QORIKnqParm_var QORKnqParmFactoryExt::CreateReal(const QORUnicodeString& name, double value) {
  return Make(QORParmDictionary::Real(), name, QORKnqValue::Real(value));
}
// The figure is stored as a Dimension exactly as it is passed in.
QORIKnqParm_var QORKnqParmFactoryExt::CreateLength(const QORUnicodeString& name, double value) {
  return Make(QORParmDictionary::Length(), name, QORKnqValue::Dimension(value));
}
QORIKnqParm_var QORKnqParmFactoryExt::CreateString(const QORUnicodeString& name, const QORUnicodeString& value) {
  return Make(QORParmDictionary::String(), name, QORKnqValue::String(value));
}
QORIKnqParm_var QORKnqParmFactoryExt::CreateDimension(const QORUnicodeString& name, const QORKnqType* magnitude,
                                                      double value) {
  // A Real type would also accept the Dimension value and lose its unit, so types that are not
  // magnitudes are turned away before Make.
  if (!magnitude || !magnitude->IsMagnitude()) return {};
  return Make(magnitude, name, QORKnqValue::Dimension(value));
}

QORIKnqParm_var QORKnqParmFactoryExt::CreateObject(const QORUnicodeString& name, const QORBaseUnknown_var& object) {
  return Make(QORParmDictionary::FindType("Object"), name, QORKnqValue::Object(object));
}
// The parameter's value is a newly made, empty QORKnqList, which QORKnq_GetList finds again from
// the parameter.
QORIKnqParm_var QORKnqParmFactoryExt::CreateList(const QORUnicodeString& name) {
  return Make(QORParmDictionary::FindType("List"), name, QORKnqValue::Object(QORMake<QORKnqList>()));
}

// The rule is moved into the relation, which gets the same owner as the parameters but is listed
// in relations_. No check is made that the name is free.
QORIKnqRelation_var QORKnqParmFactoryExt::CreateRelation(const QORUnicodeString& name, QORKnqRule rule) {
  QORKnqRelation_var relation = QORMake<QORKnqRelation>(name, std::move(rule));
  relation->SetOwner(GetImpl(0));
  relations_.Append(QORBaseUnknown_var(relation));
  return As<QORIKnqRelation>(relation);
}

QORIVisitor_var QORKnqParmFactoryExt::CreateCollector(const char* interfaceName,
                                                      QORListValQORBaseUnknown_var& collected) {
  return As<QORIVisitor>(QORMake<QORKnqCollector>(interfaceName, collected));
}

// Serves both lists: relations_ is searched only when parameters_ did not hold the object. The
// answer is 1 if something was removed and 0 otherwise; the object's owner is left as it is.
int QORKnqParmFactoryExt::Remove(QORBaseUnknown* object) {
  // The lists hold counted references, so the raw pointer is wrapped for the comparison. This also
  // keeps the object alive until the method returns.
  const QORBaseUnknown_var held(object);
  return parameters_.RemoveValue(held) || relations_.RemoveValue(held) ? 1 : 0;
}

namespace {
// The counterpart of Make without a container: it sets no owner and no literal mark and lists the
// parameter nowhere. The parameter lives only as long as someone holds the reference returned.
QORIKnqParm_var Volatile(const QORKnqType* type, const QORUnicodeString& name, const QORKnqValue& value) {
  if (!type) return {};
  QORKnqParm_var parameter = QORMake<QORKnqParm>(type, name);
  if (FAILED(parameter->Valuate(value))) return {};
  return As<QORIKnqParm>(parameter);
}
}  // namespace

// This and the creators below use the same types and values as those of QORKnqParmFactoryExt; they
// differ in going through Volatile.
QORIKnqParm_var QORKnqVolatileFactory::CreateBoolean(const QORUnicodeString& name, bool value) {
  return Volatile(QORParmDictionary::Boolean(), name, QORKnqValue::Boolean(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateInteger(const QORUnicodeString& name, std::int64_t value) {
  return Volatile(QORParmDictionary::Integer(), name, QORKnqValue::Integer(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateReal(const QORUnicodeString& name, double value) {
  return Volatile(QORParmDictionary::Real(), name, QORKnqValue::Real(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateLength(const QORUnicodeString& name, double value) {
  return Volatile(QORParmDictionary::Length(), name, QORKnqValue::Dimension(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateString(const QORUnicodeString& name, const QORUnicodeString& value) {
  return Volatile(QORParmDictionary::String(), name, QORKnqValue::String(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateDimension(const QORUnicodeString& name, const QORKnqType* magnitude,
                                                       double value) {
  // The same condition as in the container's factory, so both refuse a null type or one without a
  // magnitude.
  if (!magnitude || !magnitude->IsMagnitude()) return {};
  return Volatile(magnitude, name, QORKnqValue::Dimension(value));
}
QORIKnqParm_var QORKnqVolatileFactory::CreateObject(const QORUnicodeString& name, const QORBaseUnknown_var& object) {
  return Volatile(QORParmDictionary::FindType("Object"), name, QORKnqValue::Object(object));
}
// The list lives through the parameter that holds it, since this factory keeps neither.
QORIKnqParm_var QORKnqVolatileFactory::CreateList(const QORUnicodeString& name) {
  return Volatile(QORParmDictionary::FindType("List"), name, QORKnqValue::Object(QORMake<QORKnqList>()));
}
// Returns the same collector as the container's factory, so the caller's list must outlive it here
// too.
QORIVisitor_var QORKnqVolatileFactory::CreateCollector(const char* interfaceName,
                                                       QORListValQORBaseUnknown_var& collected) {
  return As<QORIVisitor>(QORMake<QORKnqCollector>(interfaceName, collected));
}
