#pragma once
// The one table of the levels and their defaults: user-interface levels, then modeler-system levels.
// Each entry is (name, default).

#define QOR_UI_LEVELS(X)          \
  X(NewAggregationRules, 1)       \
  X(IRD_BODY_IN_BODY, 1)          \
  X(IRD_HYBRIDBODY, 1)            \
  X(IRD_FULLHYBRIDBODY, 1)        \
  X(IRD_C1BRANCH, 1)              \
  X(IRD_BRANCH, 1)                \
  X(IRD_AUTONAME_FOR_UDF, 1)      \
  X(IRD_BACKUP_STARTUP, 1)        \
  X(IRD_CCPIMPORT, 1)             \
  X(IRD_CCP_ALLVIEWS_MODE, 1)     \
  X(IRD_CONTRACT_FEATURE_BREP, 1) \
  X(IRD_IMPORTPOS, 1)             \
  X(IRD_NEWREFREF, 2)             \
  X(IRD_REFREF, 1)                \
  X(IRD_PC_DESTINATION, 1)        \
  X(IRD_SELECT_SETTING, 1)        \
  X(IRD_NEW_PART_PROPERTIES, 1)   \
  X(IRD_QORPARTR14, 1)            \
  X(IRD_VIEWDELETE, 1)            \
  X(NEW_VISUCHILDREN, 1)          \
  X(PRT_INSERT_ADD_MODIFIER, 1)   \
  X(KNQ_HYBRIDBODY, 1)            \
  X(BRepModePart, 0)              \
  X(ZviAccessFromPub, 1)          \
  X(DYS15_MANAGE_PRT_CONTEXT, 0)  \
  X(ZV_RECORD_RELEASE, 0)

#define QOR_MODELER_LEVELS(X)                      \
  X(ZVR_AggRules_BEHAVIOUR, 2)                     \
  X(ZVR_AggRules_TRACES, 0)                        \
  X(ZVR_AggRules_Special_QORFCreateEasyFsur, 1)    \
  X(ZVR_AGGPRIV_DELETE_USELESS, 1)                 \
  X(ZVR_MOVE_VISUTREE_IN_MODEL, 1)                 \
  X(ZVR_BAG_FOR_ALL, 0)                            \
  X(ZVR_DBG_SUIVI_TRANSFORMATIONS, 0)              \
  X(ZVR_REPLACE_WITHOUT_UPDATE, 0)                 \
  X(ZVR_ALLOWREPLACE_DEV, 0)                       \
  X(ZVR_REORDER_INTERBRANCH, 1)                    \
  X(ZVR_REORDER_SECBRANCH, 1)                      \
  X(ZVR_REORDER_ORIENTATION, 1)                    \
  X(ZVR_PUBLIC_ANALYSIS, 0)                        \
  X(ZVR_CHECK_BREPFEATURE, 1)                      \
  X(ZVR_NO_FEATURE_IN_GC, 0)                       \
  X(ZVR_VISU_SKETCH_CONSTRAINTS, 0)                \
  X(NO_REPLACE_IGNORE_IN_CLIPBOARD, 0)             \
  X(GEOMETRICAL_SET_RENAME, 1)                     \
  X(USE_SETTINGS_FOR_GP_CCP_INITIALISATION, 1)     \
  X(FORCE_V2_STREAM_DEFAULT_GRAPHIC_PROPERTIES, 0) \
  X(ACTIVATE_MIX_BOOL_MANAGEMENT, 1)               \
  X(IS_A_CSI_SESSION, 0)                           \
  X(BATCH_MODE, 0)                                 \
  X(NEW_PART_WITHOUT_REFPLANE, 0)

// The B-rep switches of the part-modelling interfaces: level 7 of the B-rep versions, and the control of
// delegated interfaces (off, or on for every version).
#define QOR_BREP_INTERNAL_LEVELS(X)                        \
  X(QORMFBREPINTERNALPRIV_CHANGE_VERSION_TO_R29, 0)        \
  X(QORMFBREPINTERNALPRIV_INACTIVE_CONTROLE_DELEGATION, 0) \
  X(QORMFBREPINTERNALPRIV_ACTIVE_CONTROLE_DELEGATION_ALL_VERSION, 0)

// The switches of the modeler's resolution level manager: whether resolutions asked for one fond keep to
// it, whether a template's copied features take the B-rep features that their B-rep features impact, and
// whether a replace keeps B-rep features off a replacing feature that their ancestors come before.
#define QOR_RESOLVE_LEVELS(X)          \
  X(ZVR_RESOLVE_WITH_FOND, 1)          \
  X(TEMPLACOPY_FEATURE_BREP_IMPACT, 1) \
  X(ZVR_REPLACE_FBREP_IN_OS, 0)
