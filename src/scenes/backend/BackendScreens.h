#pragma once

#include "scenes/menu/MenuShell.h"

namespace ruvo::scenes {

/// What talks to the back end all through the run, and the overlay that blocks the screen while a request runs.
void BuildBackendServices(Object& lasting);

/// The settings' account page, so after the settings screen; and the dialogs that offer to load an account.
void BuildAccountScreens(const MenuShell& shell);
/// Gifts, the call to update, and maintenance.
void BuildServerNotices(const MenuShell& shell);
void BuildInvitationDialog(const MenuShell& shell);
void BuildWeeklyDrawScreen(const MenuShell& shell);

} // namespace ruvo::scenes
