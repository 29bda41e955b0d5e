#pragma once
// The outputs branch of a generic feature's log: a log over the feature's output map, whose attributes
// each hold the result feature of one output (the generic feature itself for the main result, a secondary
// result for any other key). Geometry written into an output becomes naming data of its result feature;
// reading an output gives the body that the naming graph associates with that feature.

#include "Host/Naming/QORIGnAssociatedObject.h"
#include "Kivaform/MF0STARTUP/QORZvrInputsLog.h"

class QORBrpGraph;
class QORSoftwareConfiguration;

class QORZvrOutputsLog : public QORZvrIOsLogAdapter {
  QOR_CLASS(QORZvrOutputsLog);

 public:
  /// Graph and configuration are not counted: the part and the feature's log outlive the branch's use.
  QORZvrOutputsLog(QORIZviLog* root, QORIZviLog* parent, QORBrpGraph* graph, QORSoftwareConfiguration* configuration);

  /// Makes a plain output map in the container and binds it.
  HRESULT CreateOutputsMap(const QORIContainer_var& container) { return CreateRepository(container); }
  HRESULT GetOutputsMap(QORISpecObject_var& map) { return GetRepository(map); }
  HRESULT SetOutputsMap(const QORISpecObject_var& map) { return SetRepository(map); }

 protected:
  /// An output log over the bound map.
  HRESULT _CreateLog(const QORString& key, QORIZviLog_var& child) override;

 private:
  QORBrpGraph* graph_;
  QORSoftwareConfiguration* configuration_;
};

/// One output: the attribute of its key in the output map, holding its result feature.
class QORZvrOutputLog : public QORZvrGenericFeatureLogAdapter {
  QOR_CLASS(QORZvrOutputLog);

 public:
  QORZvrOutputLog(QORIZviLog* root, QORIZviLog* parent, const QORString& key, const QORISpecObject_var& map,
                  QORBrpGraph* graph, QORSoftwareConfiguration* configuration);

  /// A geometry of the result feature's body; an undefined value and S_FALSE while the output has none.
  HRESULT ReadLogValue(std::unique_ptr<QORZviLogValue>& value) override;
  /// A geometry to store is stored on the result feature, a geometry made in the construction log handed
  /// over to it; an undefined value takes the output away. Collections and specifications change nothing.
  HRESULT WriteLogValue(const QORZviLogValue& value) override;

 private:
  /// Refuses geometry that the naming graph does not give to the generic feature's construction log, and a
  /// geometry to store while that log has nodes.
  HRESULT CheckGeometryValue(const QORZviLogValue& value);
  /// The nodes of the generic feature's construction log in the naming graph.
  HRESULT GetLogsToHide(QORListValQORIGnAssociatedObject_var& logs);
  /// S_OK when it made the output's attribute and result feature now, S_FALSE when they were there.
  HRESULT GetResultFeature(QORISpecObject_var& feature);
  /// Takes the result's naming data or secondary result away and unsets the output's attribute.
  HRESULT UnsetAttribute();
  bool IsMainResult() const;

  QORString key_;
  QORISpecObject_var map_;
  QORBrpGraph* graph_;
  QORSoftwareConfiguration* configuration_;
};
