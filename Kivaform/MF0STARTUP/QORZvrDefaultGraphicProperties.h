#pragma once
// The default graphic properties of a part, as the part answers them: an extension of every part that keeps
// its helper, bound to the naming graph of the part's document and filled from it on the first request.

#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrDefaultGraphicPropertiesHelper.h"

class QORZvrDefaultGraphicProperties : public QORIZviDefaultGraphicProperties {
  QOR_CLASS(QORZvrDefaultGraphicProperties);

 public:
  HRESULT GetDefaultGraphicPropertiesValue(int type, QORVisPropertiesValues& values,
                                           QORValuesForStandardTheme::MeshObject object) override;
  HRESULT SetDefaultGraphicPropertiesValue(int type, const QORVisPropertiesValues& values,
                                           QORValuesForStandardTheme::MeshObject object) override;
  HRESULT AreDefaultGraphicPropertiesValuated(unsigned char& valuated) override;
  HRESULT LoadStandardGraphicProperties(QORValuesForStandardTheme::Standards standard,
                                        QORValuesForStandardTheme* values) override;
  HRESULT RetrieveStandardGraphicPropertiesUsed(QORValuesForStandardTheme::Standards& standard) override;
  HRESULT ResetQORVisPropertiesValues(int type, QORValuesForStandardTheme::MeshObject object) override;
  HRESULT TransferDefaultGraphicPropertiesFrom(QORBaseUnknown_var& source) override;

 private:
  /// The helper, bound and read on first use.
  QORZvrDefaultGraphicPropertiesHelper& Helper();
  QORBrpGraph* FindGraph();

  QORZvrDefaultGraphicPropertiesHelper helper_;
  bool initialized_ = false;
};
