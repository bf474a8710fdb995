// Until the main window lands: its circles toggle (chkcercles) and its diagnostics button.
bool CerclesCompletsDemarre() { return false; }
void RelacherBoutonDiagnostics() {}
