// Until the main window lands: the state of its circles toggle (chkcercles).
bool CerclesCompletsDemarre() { return false; }
