#pragma once
// Declares the modeler's knowledge types: the feature kinds of the package "Kivaform" with their labels,
// attributes and creation functions, the cells of the package "Topology", and the hidden body types of the
// package "KivaformHide". The knowledge platform makes it through the late type "QORZvAddTypeLibrary".

#include "Host/Knowledge/QORIAddLibrary.h"
#include "Host/Knowledge/QORITypeDictionary.h"
#include "Host/Runtime/QORMetaClass.h"

class QORZvAddTypeLibrary : public QORIAddTypeLibrary {
  QOR_CLASS(QORZvAddTypeLibrary);

 public:
  void Add() override;

  // The functions that make an instance of a type on the object a knowledge script names.
  static HRESULT CreateAxisSystem(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                  QORIInstance_var& instance);
  static HRESULT CreateBody(const QORBaseUnknown_var& object, const QORUnicodeString& name, QORIInstance_var& instance);
  static HRESULT CreateGeometricalSet(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                      QORIInstance_var& instance);
  static HRESULT CreateOrderedGeometricalSet(const QORBaseUnknown_var& object, const QORUnicodeString& name,
                                             QORIInstance_var& instance);

 private:
  static void DeclareFeatureTypes(QORITypeDictionary& dictionary);
  static void DeclareTopologyTypes(QORITypeDictionary& dictionary);
  static void DeclareHiddenTypes(QORITypeDictionary& dictionary);
};
