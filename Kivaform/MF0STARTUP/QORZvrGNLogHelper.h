#pragma once
// Turns the geometry that an operation engine writes into a generic feature's log into naming data of the
// part: a geometry to store becomes a procedural report stored for a construction-log node or an output's
// result feature, and a plain geometry is handed over to an output's result feature by a partial import
// that hides the construction-log nodes. It also tells which body the graph associates with an object and
// which object it associates with a body. A log node makes one for each call that needs it.

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Naming/QORBrpGraph.h"

class QORSoftwareConfiguration;
class QORZvrStoreReportOperator;

class QORZvrGNLogHelper {
 public:
  QORZvrGNLogHelper() = default;
  QORZvrGNLogHelper(const QORZvrGNLogHelper&) = delete;
  QORZvrGNLogHelper& operator=(const QORZvrGNLogHelper&) = delete;
  virtual ~QORZvrGNLogHelper();

  HRESULT SetGraph(QORBrpGraph* graph);
  HRESULT SetSoftwareConfiguration(QORSoftwareConfiguration* configuration);

  /// Stores a geometry to store as a report for the object, whose scope the result then is. A body that
  /// the graph names already is refused.
  HRESULT StoreOperator(const QORIGnAssociatedObject_var& object, const QORZviLogValue& value);
  /// Hands the body of a geometry over to the target, unless the graph gives it to the target already.
  HRESULT PartialBridgeOperator(const QORIGnAssociatedObject_var& target,
                                const QORListValQORIGnAssociatedObject_var& filteringInputs,
                                const QORZviLogValue& value);
  /// The body of the object's scope; S_OK and no body when the object has no scope.
  HRESULT GetGNAssociatedBody(const QORBaseUnknown_var& object, QORBody_var& body);
  /// The object whose scope holds the body; S_OK and none when no live scope does.
  HRESULT GetGNAssociatedSpec(const QORBody_var& body, QORIGnAssociatedObject_var& feature);

 private:
  /// One operand of the report per operand body, with its key (1 to 4) and copy mode (1 or 2).
  HRESULT _FillOperands(QORZvrStoreReportOperator& report, const QORListPtrQORBaseUnknown& bodies,
                        const QORRawCollint& keys, const QORRawCollint& copyModes);

  QORBrpGraph* graph_ = nullptr;
  QORSoftwareConfiguration* configuration_ = nullptr;
};
