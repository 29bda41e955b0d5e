#pragma once
// The log of a generic feature: the root of its log tree, with six fixed branches, each made on first
// request and kept for the life of the extension.
//
// An extension of the late type "GenericFeature".

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"

class QORZvrInputsLog;
class QORZvrOutputsLog;

class QOREZvrGenericFeatureLog : public QORZviLogAdapter {
  QOR_CLASS(QOREZvrGenericFeatureLog);

 public:
  HRESULT CreateLogTransaction(QORIZviLogTransaction_var& transaction) override;
  /// None: the feature's log is a root.
  HRESULT GetParent(QORIZviLog_var& parent) override;
  /// The branch of one of the six keys; S_OK and the output untouched for another key. Index 1 only.
  HRESULT GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) override;
  /// Appends the six keys.
  HRESULT GetChildrenKeys(QORList<QORString>& keys) override;

 private:
  HRESULT GetOrCreateConstructionLog(QORIZviLog_var& log);
  HRESULT GetOrCreateGeoFactoryAccessLog(QORIZviLog_var& log);
  HRESULT _GetOrCreateInputsComponent(QORIZviLog_var& log);
  /// A new repository in the feature's container, bound to the inputs log and kept as the feature's input
  /// component; it stays in the container even when a later step fails.
  HRESULT CreateInputsRepository(QORZvrInputsLog& inputs);
  HRESULT _GetOrCreateOutputsComponent(QORIZviLog_var& log);
  /// A new output map in the feature's container, bound to the outputs log and kept as the feature's map.
  HRESULT CreateOutputsMap(QORZvrOutputsLog& outputs);
  /// The feature's configuration; stored first when it must be, and empty when that storing fails.
  HRESULT GetSoftwareConfig(QORSoftwareConfiguration_var& configuration);
  HRESULT GetOrCreateOperationAccessLog(QORIZviLog_var& log);
  HRESULT GetOrCreateOperationEngineLog(QORIZviLog_var& log);

  QORIZviLog_var geoFactoryAccess_;
  QORIZviLog_var inputs_;
  QORIZviLog_var operationAccess_;
  QORIZviLog_var operationEngine_;
  QORIZviLog_var construction_;
  QORIZviLog_var outputs_;
  // The branches of the construction log and of the outputs read and store with these configurations
  // without counting them, so the extension keeps them for as long as it keeps its branches.
  QORSoftwareConfiguration_var constructionConfiguration_;
  QORSoftwareConfiguration_var outputsConfiguration_;
};
