/*
 * Gives both information dialogs an object name and makes them modal.
 */
#include "dialogs/info_stand_ins.h"

frmInfoNode::frmInfoNode() {
    setObjectName("frmInfoNode");
    setModal(true);
}

frmElemInfo::frmElemInfo() {
    setObjectName("frmElemInfo");
    setModal(true);
}
