#pragma once
// The base of the visualization extensions of bodies, sets and generic features: it keeps the software
// configuration handed to it, draws the feature through its own extension, or through its custom
// visualization when one is active and the part is not exporting, and lists no children of its own.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviVisualization.h"

class QORIZviVisualizationAdapter : public QORIZviVisualization {
  QOR_CLASS(QORIZviVisualizationAdapter);

 public:
  QORIZviVisualizationAdapter() = default;
  QORIZviVisualizationAdapter(const QORIZviVisualizationAdapter&) = delete;
  QORIZviVisualizationAdapter& operator=(const QORIZviVisualizationAdapter&) = delete;

  /// Keeps the configuration with a reference, giving back the one kept before; null clears it.
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) override;
  HRESULT GetConfiguration(QORSoftwareConfiguration_var& configuration) override;
  /// No children of its own: E_NOTIMPL lets the visualization services answer.
  HRESULT GetVisualizedChildren(QORListValQORBaseUnknown_var& children, const QORUnicodeString& view) override;
  HRESULT GetVisualization(QORBaseUnknown_var& visualization, unsigned char& standard,
                           const QORUnicodeString& view) override;
  /// The extension itself, so that queries on it reach the feature.
  HRESULT GetStandardVisualization(QORBaseUnknown_var& visualization, const QORUnicodeString& view) override;

 protected:
  QORSoftwareConfiguration* Configuration() const { return configuration_.Get(); }

 private:
  QORSoftwareConfiguration_var configuration_;
};
