#pragma once
// Bases for an application's additions to the copy and paste of a part: every call lets the paste or the
// removal go on, so that a derived class overrides only what it needs. The deriving application registers
// its own extension for its late type.

#include "Host/Modeler/CopyPaste/QORIZviCCPPostProcess.h"

class QORZvrCCPPostProcessAdaptor : public QORIZviCCPPostProcess {
 public:
  QORZvrCCPPostProcessAdaptor() = default;
  ~QORZvrCCPPostProcessAdaptor() override = default;
  HRESULT PostProcessPaste(const QORBaseUnknown_Associations&, const QORFormat*, const Moment&,
                           const PasteContext&) override {
    return S_OK;
  }
  HRESULT PostProcessRemove(const QORListValQORBaseUnknown_var&, const RemoveContext&) override { return S_OK; }
};

class QORZvrCCPComplementAdaptor : public QORIZviCCPComplement {
 public:
  QORZvrCCPComplementAdaptor() = default;
  ~QORZvrCCPComplementAdaptor() override = default;
  HRESULT PostProcessPaste(const QORListValQORBaseUnknown_var&, const QORFormat*, const PasteContext&) override {
    return S_OK;
  }
  HRESULT PostProcessRemove(const QORListValQORBaseUnknown_var&, const RemoveContext&) override { return S_OK; }
};
