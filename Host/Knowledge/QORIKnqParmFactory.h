#pragma once
// Makes knowledge parameters and relations. A container answers it and keeps what it made.

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIVisitor.h"
#include "Host/Knowledge/QORKnqRelation.h"

class QORIKnqParmFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKnqParmFactory);

 public:
  virtual QORIKnqParm_var CreateBoolean(const QORUnicodeString& name, bool value) = 0;
  virtual QORIKnqParm_var CreateInteger(const QORUnicodeString& name, std::int64_t value) = 0;
  virtual QORIKnqParm_var CreateReal(const QORUnicodeString& name, double value) = 0;
  virtual QORIKnqParm_var CreateLength(const QORUnicodeString& name, double value) = 0;
  virtual QORIKnqParm_var CreateString(const QORUnicodeString& name, const QORUnicodeString& value) = 0;
  /// A dimension of a magnitude (QORParmDictionary::FindMagnitude); null for a type that is none.
  virtual QORIKnqParm_var CreateDimension(const QORUnicodeString& name, const QORKnqType* magnitude, double value) = 0;
  /// A parameter that holds an object; null for no object.
  virtual QORIKnqParm_var CreateObject(const QORUnicodeString& name, const QORBaseUnknown_var& object) = 0;
  /// A parameter of type "List" that holds a new empty list (QORKnq_GetList).
  virtual QORIKnqParm_var CreateList(const QORUnicodeString& name) = 0;
  virtual QORIKnqRelation_var CreateRelation(const QORUnicodeString& name, QORKnqRule rule) = 0;
  /// What the factory made and still keeps, in order.
  virtual QORListValQORBaseUnknown_var ListParameters() = 0;
  virtual QORListValQORBaseUnknown_var ListRelations() = 0;
  /// Lets a parameter or relation go; 1 when it was kept here.
  virtual int Remove(QORBaseUnknown* object) = 0;
  /// A visitor that appends to `collected` every object it visits that answers the named interface. The
  /// list must outlive the visitor.
  virtual QORIVisitor_var CreateCollector(const char* interfaceName, QORListValQORBaseUnknown_var& collected) = 0;
};
using QORIKnqParmFactory_var = QORHandle<QORIKnqParmFactory>;

/// The host's factory, for containers: the parameters it makes are new literals owned by the container.
class QORKnqParmFactoryExt : public QORIKnqParmFactory {
  QOR_CLASS(QORKnqParmFactoryExt);

 public:
  QORIKnqParm_var CreateBoolean(const QORUnicodeString& name, bool value) override;
  QORIKnqParm_var CreateInteger(const QORUnicodeString& name, std::int64_t value) override;
  QORIKnqParm_var CreateReal(const QORUnicodeString& name, double value) override;
  QORIKnqParm_var CreateLength(const QORUnicodeString& name, double value) override;
  QORIKnqParm_var CreateString(const QORUnicodeString& name, const QORUnicodeString& value) override;
  QORIKnqParm_var CreateDimension(const QORUnicodeString& name, const QORKnqType* magnitude, double value) override;
  QORIKnqParm_var CreateObject(const QORUnicodeString& name, const QORBaseUnknown_var& object) override;
  QORIKnqParm_var CreateList(const QORUnicodeString& name) override;
  QORIKnqRelation_var CreateRelation(const QORUnicodeString& name, QORKnqRule rule) override;
  QORListValQORBaseUnknown_var ListParameters() override { return parameters_; }
  QORListValQORBaseUnknown_var ListRelations() override { return relations_; }
  int Remove(QORBaseUnknown* object) override;
  QORIVisitor_var CreateCollector(const char* interfaceName, QORListValQORBaseUnknown_var& collected) override;

 private:
  QORIKnqParm_var Make(const QORKnqType* type, const QORUnicodeString& name, const QORKnqValue& value);
  QORListValQORBaseUnknown_var parameters_;
  QORListValQORBaseUnknown_var relations_;
};

/// The factory of volatile parameters: values handed between the knowledge engine and the libraries,
/// owned by no one and kept by nothing, so that it makes no relations and lists nothing.
class QORKnqVolatileFactory : public QORIKnqParmFactory {
  QOR_CLASS(QORKnqVolatileFactory);

 public:
  QORIKnqParm_var CreateBoolean(const QORUnicodeString& name, bool value) override;
  QORIKnqParm_var CreateInteger(const QORUnicodeString& name, std::int64_t value) override;
  QORIKnqParm_var CreateReal(const QORUnicodeString& name, double value) override;
  QORIKnqParm_var CreateLength(const QORUnicodeString& name, double value) override;
  QORIKnqParm_var CreateString(const QORUnicodeString& name, const QORUnicodeString& value) override;
  QORIKnqParm_var CreateDimension(const QORUnicodeString& name, const QORKnqType* magnitude, double value) override;
  QORIKnqParm_var CreateObject(const QORUnicodeString& name, const QORBaseUnknown_var& object) override;
  QORIKnqParm_var CreateList(const QORUnicodeString& name) override;
  QORIKnqRelation_var CreateRelation(const QORUnicodeString&, QORKnqRule) override { return {}; }
  QORListValQORBaseUnknown_var ListParameters() override { return {}; }
  QORListValQORBaseUnknown_var ListRelations() override { return {}; }
  int Remove(QORBaseUnknown*) override { return 0; }
  QORIVisitor_var CreateCollector(const char* interfaceName, QORListValQORBaseUnknown_var& collected) override;
};
