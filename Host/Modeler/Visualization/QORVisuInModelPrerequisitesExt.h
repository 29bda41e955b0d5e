#pragma once
// What the application tells the modeller before it builds the visualization inside the model: the view
// shown now and the feature taken as current, which is the part's current feature (this application has
// no simulation of its own). The application opens no document for that visualization (it answers not
// ready, E_NOTIMPL) and lists no dress-up interfaces nor drawn children (E_FAIL).
//
// A data extension of every feature.

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"

class QORVisuInModelPrerequisitesExt : public QORIZviVisuInModelPrerequisites {
  QOR_CLASS(QORVisuInModelPrerequisitesExt);

 public:
  HRESULT GetVisuPrerequisites(QORBaseUnknown* document, int& prerequisites) override;
  HRESULT GetVisuCurrent(QORBaseUnknown_var& current) override;
  HRESULT GetVisuView(QORUnicodeString& view) override;
  HRESULT ListDressUpInterfaces(std::vector<QORIID>& interfaces) override;
  HRESULT ListVisualizedChildren(QORListValQORBaseUnknown_var& children) override;
  HRESULT ListVisibleChildren(QORListValQORBaseUnknown_var& children) override;
  /// The application keeps nothing of an object for that visualization: nothing to forget.
  HRESULT ResetVisualization(const QORIID& visuInterface) override;
};
