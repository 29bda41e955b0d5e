#pragma once
// The procedural view of shape features: how a shape feature is put into its father's feature list and
// into its body's chain of shape features at once, taken out of them and moved inside them. Libraries
// that bring shape features derive it and register the derived class for their types.

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORMfProcViewImpl : public virtual QORBaseUnknown {
 public:
  QORMfProcViewImpl() = default;
  QORMfProcViewImpl(const QORMfProcViewImpl& other) = default;
  QORMfProcViewImpl& operator=(const QORMfProcViewImpl& other) = default;
  ~QORMfProcViewImpl() override = default;

  /// The specifications that bound a reorder; none here.
  virtual HRESULT GetImpactedSpecifications(QORListValQORISpecObject_var& specifications);
  /// Where a feature inserted at `destination` goes: the father it is aggregated under, the shape
  /// features it is plugged between, the element it follows instead and its position (0: the end).
  /// Outputs that the destination does not decide keep their values. Refusals are thrown.
  virtual HRESULT GetInsertionParameters(const QORISpecObject_var& destination, QORISpecObject_var& father,
                                         QORISpecObject_var& previous, QORISpecObject_var& next,
                                         QORISpecObject_var& spare, int& position);
  /// The destination a request means: the given one, or else the part's current feature (E_FAIL when
  /// the part has none).
  virtual HRESULT GetEffectiveDestination(const QORISpecObject_var& destination, QORISpecObject_var& effective);
  virtual void Reorder(const QORISpecObject_var& destination);
  virtual void GetLimitPositionsForReorder(QORListValQORISpecObject_var& limits);
  virtual void ExtractFromProceduralView();
  virtual void InsertInProceduralView(const QORISpecObject_var& destination);
  virtual QORISpecAttrKey* GetResultInKey();
  virtual QORISpecAttrKey* GetResultOutKey();
  virtual void PlugIns(const QORISpecObject_var& before);
  virtual void PlugOuts(const QORISpecObject_var& after);
  virtual void Aggregate(const QORISpecObject_var& father, const QORISpecObject_var& previous,
                         const QORISpecObject_var& next, const QORISpecObject_var& spare, int& position);

 protected:
  /// The feature that this adapter serves.
  QORISpecObject_var Feature();
};
