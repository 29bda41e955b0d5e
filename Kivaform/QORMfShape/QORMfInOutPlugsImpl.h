#pragma once
// The plugs of a shape feature: the ResultIN that takes the previous result and the ResultOUT that gives
// its own. Shape features derive it.

#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"

/// Answers a shape feature's plugs from its attributes; holds no state of its own.
class QORMfInOutPlugsImpl : public QORIShapeInOutPlugs {
 public:
  HRESULT GetInPlugs(QORListValQORISpecAttribute_var& in) override;
  HRESULT GetOutPlugs(QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInOutPlugs(QORListValQORISpecAttribute_var& in, QORListValQORISpecAttribute_var& out) override;
  HRESULT GetInOutPlugsWith(const QORISpecObject_var& other, QORListValQORISpecAttribute_var& in,
                            QORListValQORISpecAttribute_var& out) override;
  HRESULT UpdateAfterInsertion(const QORISpecObject_var&, const QORISpecObject_var&) override { return S_OK; }
};
