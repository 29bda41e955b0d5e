#pragma once
// The B-rep mode container of a part document: what it records of the part's tools and features by number,
// read when the part is shown from its stored B-rep data. Numbers are feature #ids; -1 stands for none.

#include <cstdint>

#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"

class QORIBRepModeCont : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBRepModeCont);

 public:
  virtual HRESULT ComputeFromPart(int mode) = 0;
  /// The tool's result: selector 1 its main result, 2 its unfolded one.
  virtual HRESULT GetToolResult(int tool, int selector, int& result) = 0;
  /// The outermost tool that holds the tool.
  virtual HRESULT GetRootTool(int tool, int& root) = 0;
  virtual HRESULT GetFatherTool(int tool, int& father) = 0;
  virtual HRESULT GetFeatureTool(int feature, int& tool) = 0;
  virtual HRESULT FindTool(int number, int mode, int& tool) = 0;
  virtual HRESULT GetToolStamp(int tool, int& stamp) = 0;
  virtual HRESULT GetUpdateStamp(int number, int& stamp) = 0;
  /// The shape feature that a feature belongs to.
  virtual HRESULT GetShapeOfFeature(int feature, int& shape) = 0;
  virtual HRESULT GetResultOutOfShape(int feature, int& resultOut) = 0;
  virtual HRESULT GetToolResultOut(int tool, int selector, int& resultOut) = 0;
  virtual HRESULT GetToolLastChild(int tool, int selector, int& child) = 0;
  virtual HRESULT GetPartNumber(int& number) = 0;
  virtual HRESULT GetPartStamp(int& stamp) = 0;
  virtual HRESULT GetPartKind(int& kind) = 0;
  virtual HRESULT GetMainBody(int& number) = 0;
  virtual HRESULT GetSketchSubElement(int feature, const QORUnicodeString& name, int& subElement, int& axis) = 0;
  virtual HRESULT GetSketchSubElementStamp(int feature, int subElement, int& stamp) = 0;
  virtual HRESULT ListTools(QORRawCollint& tools) = 0;
  virtual HRESULT ListFeatures(QORRawCollint& features) = 0;
  virtual HRESULT GetContainerInfos(QORRawCollint& infos) = 0;
  virtual HRESULT GetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key, int index,
                                  QORBaseUnknown_var& container, int& number) = 0;
  virtual HRESULT SetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key, int index,
                                  const QORBaseUnknown_var& container, int number) = 0;
};
using QORIBRepModeCont_var = QORHandle<QORIBRepModeCont>;
