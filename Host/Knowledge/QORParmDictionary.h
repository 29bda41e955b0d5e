#pragma once
// The knowledge types of parameters: the plain types (Boolean, Integer, Real, String) and the magnitudes of
// dimensions (LENGTH, ANGLE, AREA, VOLUME, MASS), each with its base unit.

#include <string>
#include <vector>

#include "Host/Knowledge/QORKnqValue.h"
#include "Host/Runtime/QORList.h"

/// One type of parameter. Magnitudes are kinds of dimension; a dimension is not a real.
class QORIKnqParm;
class QORIKnqParmFactory;
class QORIType;
class QORKnqSignature;
struct QORKnqArg;
struct QORKnqEvalContext;

/// Computes a knowledge function: reads the arguments (parameters, counted from 1) and valuates the result,
/// or leaves it as it was.
using QORKnqEvaluator = void (*)(QORListValQORBaseUnknown_var& arguments, const QORHandle<QORIKnqParm>& result,
                                 const QORKnqEvalContext& context);
/// Decides, before the evaluator runs, whether the result parameter can take what the function returns.
using QORKnqCheckFunction = HRESULT (*)(QORKnqSignature& signature, const QORHandle<QORIKnqParm>& result);

struct QORKnqType {
  const char* name = "";
  QORKnqKind kind = QORKnqKind::None;
  /// The unit of values of a magnitude ("" for the plain types).
  const char* unit = "";
  bool IsMagnitude() const { return kind == QORKnqKind::Dimension; }
};

class QORParmDictionary {
 public:
  /// The magnitude of this name ("VOLUME", "AREA", "MASS", "LENGTH", "ANGLE"), or null.
  static const QORKnqType* FindMagnitude(const char* name);
  /// A plain type ("Boolean", "Integer", "Real", "String") or a magnitude, or null.
  static const QORKnqType* FindType(const char* name);
  static const QORKnqType* Boolean() { return FindType("Boolean"); }
  static const QORKnqType* Integer() { return FindType("Integer"); }
  static const QORKnqType* Real() { return FindType("Real"); }
  static const QORKnqType* String() { return FindType("String"); }
  static const QORKnqType* Length() { return FindMagnitude("LENGTH"); }
  /// 1 when a value of type `type` is a kind of the type of name `kindName`: a type is a kind of itself,
  /// a magnitude of "Dimension", and nothing is a kind of an unknown name.
  static int IsAKindOf(const QORKnqType* type, const char* kindName);

  /// The factory of volatile parameters (QORKnqVolatileFactory).
  static QORHandle<QORIKnqParmFactory> GetVolatileFactory();
  /// Loads a knowledge library by its late type: makes it through its QORICreateInstance and lets it
  /// declare its types (QORIAddTypeLibrary) or its functions (QORIAddLibrary). E_FAIL when nothing of
  /// that name can be made or it declares nothing.
  static HRESULT LoadLibraryW(const char* name);
  static QORKnqArg CreateArg(const std::string& name, const QORHandle<QORIType>& type, int mode);
  /// A new function signature; null without a name.
  static QORHandle<QORKnqSignature> CreateFunction(const std::string& name, const QORHandle<QORIType>& returnType,
                                                   QORKnqEvaluator evaluator, QORKnqCheckFunction check, int mode);
  /// A new event signature; null without a name.
  static QORHandle<QORKnqSignature> CreateEventW(const std::string& name);
};
