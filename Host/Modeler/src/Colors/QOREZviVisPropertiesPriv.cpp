// The part's visualization during a recomputation of its node colours: recomputations nest, and the end of
// the outermost one redraws the part with its children.

#include "Host/Modeler/Colors/QORIZviVisPropertiesPriv.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORVisuRecorder.h"

namespace {

class QOREZviVisPropertiesPriv : public QORIZviVisPropertiesPriv {
  QOR_CLASS(QOREZviVisPropertiesPriv);

 public:
  HRESULT StartGPRecomputation() override {
    ++depth_;
    return S_OK;
  }
  HRESULT EndGPRecomputation() override {
    if (depth_ == 0) return E_FAIL;
    if (--depth_ == 0) QORVisuRecorder::RecordRedraw(Identity(), QORRedrawKind::NodeAndChildren);
    return S_OK;
  }

 private:
  int depth_ = 0;
};

}  // namespace

QOR_REGISTER(QOREZviVisPropertiesPriv).Kind(2).Extends("MechanicalPart").Answers<QORIZviVisPropertiesPriv>();
