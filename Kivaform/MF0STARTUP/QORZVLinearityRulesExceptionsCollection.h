#pragma once
// The child types that may stay under a father although its aggregation rules refuse them: legacy fillets
// and drafts, some wireframe and surface features, sketches under the bodies for external references,
// sheet-metal patterns and features of other applications. Built for one question, after the father's rules
// refused the child, and destroyed after it.

#include "Host/Features/QORISpecObject.h"

class QORZVLinearityRulesExceptionsCollection {
 public:
  /// The father may be null.
  QORZVLinearityRulesExceptionsCollection(const QORISpecObject_var& child, const QORISpecObject_var& father);
  virtual ~QORZVLinearityRulesExceptionsCollection();

  /// Sets `isException` to 1 when the child may be aggregated under the father against the rules, else 0.
  /// Each type is enforced again by its variable "CHECK_<type>_For_QORIZviAggregationRules", read at each call.
  HRESULT CheckRules(unsigned char& isException);

 private:
  /// Status 1 when the object's implementation is a kind of the type, else 0.
  HRESULT CheckException(const QORBaseUnknown_var& object, QORUnicodeString type, int& status);
  bool ChildIsAKindOf(const char* type) const;
  /// Whether the father is the part's body for external references or for isolated external references.
  bool FatherHoldsExternalReferences() const;

  QORBaseUnknown_var child_;
  QORBaseUnknown_var father_;
};
