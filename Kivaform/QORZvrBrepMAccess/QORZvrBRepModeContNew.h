#pragma once
// The face of the B-rep mode container ("QORBRepModeContainer"): by number, the tool of a feature, the
// father and root tool of a tool, update stamps, the pairing of shapes and result-outs, the part's number
// and kind, and the stamps of sketch sub-elements, all read from the container's records. It holds nothing
// of its own. Every query but ComputeFromPart fails while the part's feature container is not loaded. The
// container itself answers QORIContainer: its name and members are the document's to give.

#include "Host/Modeler/Delegation/QORIBRepModeCont.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZvrBRepModeContData.h"

class QORZvrBRepModeContNew : public QORIBRepModeCont, public QORIDump {
  QOR_CLASS(QORZvrBRepModeContNew);

 public:
  HRESULT ComputeFromPart(int mode) override;
  HRESULT GetToolResult(int tool, int selector, int& result) override;
  HRESULT GetRootTool(int tool, int& root) override;
  HRESULT GetFatherTool(int tool, int& father) override;
  HRESULT GetFeatureTool(int feature, int& tool) override;
  HRESULT FindTool(int number, int mode, int& tool) override;
  HRESULT GetToolStamp(int tool, int& stamp) override;
  HRESULT GetUpdateStamp(int number, int& stamp) override;
  HRESULT GetShapeOfFeature(int feature, int& shape) override;
  HRESULT GetResultOutOfShape(int feature, int& resultOut) override;
  HRESULT GetToolResultOut(int tool, int selector, int& resultOut) override;
  HRESULT GetToolLastChild(int tool, int selector, int& child) override;
  HRESULT GetPartNumber(int& number) override;
  HRESULT GetPartStamp(int& stamp) override;
  HRESULT GetPartKind(int& kind) override;
  HRESULT GetMainBody(int& number) override;
  HRESULT GetSketchSubElement(int feature, const QORUnicodeString& name, int& subElement, int& axis) override;
  HRESULT GetSketchSubElementStamp(int feature, int subElement, int& stamp) override;
  HRESULT ListTools(QORRawCollint& tools) override;
  HRESULT ListFeatures(QORRawCollint& features) override;
  HRESULT GetContainerInfos(QORRawCollint& infos) override;
  HRESULT GetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key, int index,
                          QORBaseUnknown_var& container, int& number) override;
  HRESULT SetExternalLink(const QORISpecObject_var& spec, const QORISpecAttrKey_var& key, int index,
                          const QORBaseUnknown_var& container, int number) override;

  /// The records are dumped by the data.
  void Dump(int /*level*/) override {}

 private:
  /// The data, when the part's feature container is loaded; null otherwise.
  QORIZvrBRepModeContData_var OpenData();
  /// The part's number, -1 when the head has no infos.
  static int PartNumber(QORIZvrBRepModeContData& data);
  /// The record of the number that is a shape: its own, else its shape's.
  static QORZvrBRepModeContFeature* ShapeRecord(QORIZvrBRepModeContData& data, int number);
  /// Whether the records know the number, as a tool or as a feature.
  static bool IsKnownNumber(QORIZvrBRepModeContData& data, int number);
  /// The part container of the container's document.
  QORBaseUnknown_var PartContainer();
};
