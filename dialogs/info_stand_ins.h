// Thin node- and member-information dialogs: their names and
// modality, until the full dialogs are built. ShowNodeInfo and
// ShowElementInfo fill them (dialogs/item_info.h).
#pragma once

#include <QDialog>

#include "platform/forms.h"

class frmInfoNode : public forms::Form<QDialog> {
public:
    frmInfoNode();
};

class frmElemInfo : public forms::Form<QDialog> {
public:
    frmElemInfo();
};
