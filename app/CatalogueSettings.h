#pragma once

#include "loggers/Catalogue.h"
#include "loggers/CatalogueRecorder.h"

#include <QString>

// The catalogue's choices of General Settings, kept beside the Language choice: whether received
// loggers go into it, the technician's name, and which catalogue.
struct CatalogueChoice
{
    bool record = true;
    QString technician;
    QString url; // empty: the default file
};
CatalogueChoice storedCatalogueChoice();
bool storeCatalogueChoice(const CatalogueChoice &choice);

// catalogue.sqlite in the per-user data folder.
QString defaultCataloguePath();
// The catalogue a run uses: the URL given (--catalogue), else the stored one, else the default.
// False, with the reason, when the URL is none.
bool chosenCatalogue(const QString &option, Catalogue::Url &url, QString *error);
// What the downloads record with, from the stored choices (and --catalogue when given).
CatalogueRecorder::Settings recorderSettings(const QString &option = {});
